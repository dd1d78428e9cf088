#include "platform/library/SymbolReader.h"

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/library/SvgArt.h"

#include <QJsonArray>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace platform::library {

namespace {

std::optional<std::uint32_t> colour(const QJsonValue& v) {
    if (v.isDouble()) return std::uint32_t(v.toDouble()) & 0xFFFFFF;
    if (!v.isString()) return std::nullopt;
    QString s = v.toString().trimmed();
    if (s.startsWith(u'#'))
        s = s.mid(1);
    else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        s = s.mid(2);
    bool ok = false;
    std::uint32_t c = s.toUInt(&ok, 16);
    if (!ok || s.size() != 6) return std::nullopt;
    return c;
}

std::vector<double> numbers(const QJsonValue& v) {
    std::vector<double> out;
    for (const auto& n : v.toArray()) out.push_back(n.toDouble());
    return out;
}

// Sets the fill and stroke of one drawing step. Returns false when it has neither.
bool style(Graphics& g, const QJsonObject& op, QRectF box, QString& error) {
    bool any = false;
    if (op.contains(QLatin1String("gradient"))) {
        QJsonObject gr = op.value(QLatin1String("gradient")).toObject();
        std::vector<std::uint32_t> colours;
        for (const auto& c : gr.value(QLatin1String("colors")).toArray()) {
            auto rgb = colour(c);
            if (!rgb) {
                error = QStringLiteral("bad gradient colour");
                return false;
            }
            colours.push_back(*rgb);
        }
        std::vector<double> alphas = numbers(gr.value(QLatin1String("alphas")));
        std::vector<int> ratios;
        for (double r : numbers(gr.value(QLatin1String("ratios")))) ratios.push_back(int(r));
        alphas.resize(colours.size(), 1.0);
        if (ratios.size() != colours.size()) {
            ratios.clear();
            for (std::size_t i = 0; i < colours.size(); ++i)
                ratios.push_back(colours.size() < 2 ? 0 : int(255 * i / (colours.size() - 1)));
        }
        double rotation = gr.value(QLatin1String("rotation")).toDouble() * std::numbers::pi / 180;
        auto type = gr.value(QLatin1String("type")).toString() == QLatin1String("radial")
                        ? GradientType::Radial
                        : GradientType::Linear;
        g.beginGradientFill(
            type, colours, alphas, ratios,
            Graphics::createGradientBox(box.width(), box.height(), rotation, box.x(), box.y()));
        any = true;
    } else if (op.contains(QLatin1String("fill"))) {
        auto rgb = colour(op.value(QLatin1String("fill")));
        if (!rgb) {
            error = QStringLiteral("bad fill colour");
            return false;
        }
        g.beginFill(*rgb, op.value(QLatin1String("fillAlpha")).toDouble(1.0));
        any = true;
    }
    if (op.contains(QLatin1String("line"))) {
        QJsonObject line = op.value(QLatin1String("line")).toObject();
        auto rgb = colour(line.value(QLatin1String("color")));
        g.lineStyle(line.value(QLatin1String("width")).toDouble(1), rgb.value_or(0),
                    line.value(QLatin1String("alpha")).toDouble(1.0));
        any = true;
    } else {
        g.lineStyle();
    }
    if (!any) error = QStringLiteral("a drawing step without fill or line");
    return any;
}

bool draw(Graphics& g, const QJsonArray& ops, QString& error) {
    for (const auto& v : ops) {
        QJsonObject op = v.toObject();
        QPainterPath path;
        if (op.contains(QLatin1String("rect"))) {
            auto r = numbers(op.value(QLatin1String("rect")));
            if (r.size() != 4) return error = QStringLiteral("rect needs x, y, w, h"), false;
            double radius = op.value(QLatin1String("radius")).toDouble(0);
            if (radius > 0)
                path.addRoundedRect(QRectF(r[0], r[1], r[2], r[3]), radius, radius);
            else
                path.addRect(QRectF(r[0], r[1], r[2], r[3]));
        } else if (op.contains(QLatin1String("circle"))) {
            auto c = numbers(op.value(QLatin1String("circle")));
            if (c.size() != 3) return error = QStringLiteral("circle needs x, y, r"), false;
            path.addEllipse(QPointF(c[0], c[1]), c[2], c[2]);
        } else if (op.contains(QLatin1String("ellipse"))) {
            auto e = numbers(op.value(QLatin1String("ellipse")));
            if (e.size() != 4) return error = QStringLiteral("ellipse needs x, y, w, h"), false;
            path.addEllipse(QRectF(e[0], e[1], e[2], e[3]));
        } else if (op.contains(QLatin1String("polygon"))) {
            auto p = numbers(op.value(QLatin1String("polygon")));
            if (p.size() < 6 || p.size() % 2)
                return error = QStringLiteral("polygon needs x, y pairs"), false;
            path.moveTo(p[0], p[1]);
            for (std::size_t i = 2; i + 1 < p.size(); i += 2) path.lineTo(p[i], p[i + 1]);
            path.closeSubpath();
        } else if (op.contains(QLatin1String("path"))) {
            for (const auto& stepValue : op.value(QLatin1String("path")).toArray()) {
                QJsonArray step = stepValue.toArray();
                QString cmd = step.at(0).toString();
                auto n = [&](int i) { return step.at(i).toDouble(); };
                if (cmd == u"M" && step.size() == 3)
                    path.moveTo(n(1), n(2));
                else if (cmd == u"L" && step.size() == 3)
                    path.lineTo(n(1), n(2));
                else if (cmd == u"Q" && step.size() == 5)
                    path.quadTo(n(1), n(2), n(3), n(4));
                else if (cmd == u"C" && step.size() == 7)
                    path.cubicTo(n(1), n(2), n(3), n(4), n(5), n(6));
                else if (cmd == u"Z" && step.size() == 1)
                    path.closeSubpath();
                else
                    return error = QStringLiteral("bad path step ") + cmd, false;
            }
        } else {
            return error = QStringLiteral("a drawing step without a shape"), false;
        }
        if (!style(g, op, path.boundingRect(), error)) return false;
        g.drawPath(path);
        g.endFill();
    }
    g.lineStyle();
    return true;
}

void applyCommon(DisplayObject& o, const QJsonObject& c) {
    auto num = [&](const char* key, auto set) {
        QJsonValue v = c.value(QLatin1String(key));
        if (v.isDouble()) set(v.toDouble());
    };
    o.setName(c.value(QLatin1String("name")).toString());
    num("x", [&](double v) { o.setX(v); });
    num("y", [&](double v) { o.setY(v); });
    num("scale", [&](double v) { o.setScale(v); });
    num("scaleX", [&](double v) { o.setScaleX(v); });
    num("scaleY", [&](double v) { o.setScaleY(v); });
    num("rotation", [&](double v) { o.setRotation(v); });
    num("alpha", [&](double v) { o.setAlpha(v); });
    if (c.contains(QLatin1String("visible")))
        o.setVisible(c.value(QLatin1String("visible")).toBool(true));
    if (c.contains(QLatin1String("mouseEnabled")))
        o.setMouseEnabled(c.value(QLatin1String("mouseEnabled")).toBool(true));
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(&o);
        box && c.contains(QLatin1String("mouseChildren")))
        box->setMouseChildren(c.value(QLatin1String("mouseChildren")).toBool(true));
    if (auto tint = colour(c.value(QLatin1String("tint"))))
        o.setTint(*tint, c.value(QLatin1String("tintAmount")).toDouble(1.0));
    if (c.contains(QLatin1String("dropShadow"))) {
        QJsonObject s = c.value(QLatin1String("dropShadow")).toObject();
        DropShadowFilter f;
        f.distance = s.value(QLatin1String("distance")).toDouble(f.distance);
        f.angle = s.value(QLatin1String("angle")).toDouble(f.angle);
        f.color = colour(s.value(QLatin1String("color"))).value_or(f.color);
        f.alpha = s.value(QLatin1String("alpha")).toDouble(f.alpha);
        f.blurX = s.value(QLatin1String("blurX")).toDouble(f.blurX);
        f.blurY = s.value(QLatin1String("blurY")).toDouble(f.blurY);
        f.strength = s.value(QLatin1String("strength")).toDouble(f.strength);
        f.quality = s.value(QLatin1String("quality")).toInt(f.quality);
        o.setFilters({f});
    }
}

std::shared_ptr<TextField> makeText(const QJsonObject& c) {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.font = c.value(QLatin1String("font")).toString(QStringLiteral("MetaOTRegular"));
    f.size = c.value(QLatin1String("size")).toDouble(16);
    f.color = colour(c.value(QLatin1String("color"))).value_or(0xFFFFFF);
    if (c.contains(QLatin1String("bold"))) f.bold = c.value(QLatin1String("bold")).toBool();
    if (c.contains(QLatin1String("italic"))) f.italic = c.value(QLatin1String("italic")).toBool();
    if (c.contains(QLatin1String("underline")))
        f.underline = c.value(QLatin1String("underline")).toBool();
    QString align = c.value(QLatin1String("align")).toString();
    if (align == u"center") f.align = TextFormatAlign::Center;
    if (align == u"right") f.align = TextFormatAlign::Right;
    if (align == u"justify") f.align = TextFormatAlign::Justify;
    if (align == u"left") f.align = TextFormatAlign::Left;
    if (c.contains(QLatin1String("leading")))
        f.leading = c.value(QLatin1String("leading")).toDouble();
    if (c.contains(QLatin1String("letterSpacing")))
        f.letterSpacing = c.value(QLatin1String("letterSpacing")).toDouble();
    tf->setDefaultTextFormat(f);
    tf->setWordWrap(c.value(QLatin1String("wordWrap")).toBool(false));
    tf->setMultiline(c.value(QLatin1String("multiline")).toBool(false));
    tf->setSelectable(c.value(QLatin1String("selectable")).toBool(false));
    if (c.value(QLatin1String("width")).isDouble())
        tf->setWidth(c.value(QLatin1String("width")).toDouble());
    if (c.value(QLatin1String("height")).isDouble())
        tf->setHeight(c.value(QLatin1String("height")).toDouble());
    if (c.value(QLatin1String("input")).toBool(false)) {
        tf->setType(TextFieldType::Input);
        tf->setSelectable(true);
    }
    tf->setRestrict(c.value(QLatin1String("restrict")).toString());
    tf->setMaxChars(c.value(QLatin1String("maxChars")).toInt(0));
    tf->setDisplayAsPassword(c.value(QLatin1String("password")).toBool(false));
    if (auto b = colour(c.value(QLatin1String("borderColor")))) {
        tf->setBorder(true);
        tf->setBorderColor(*b);
    }
    if (auto b = colour(c.value(QLatin1String("backgroundColor")))) {
        tf->setBackground(true);
        tf->setBackgroundColor(*b);
    }
    QString text = c.value(QLatin1String("text")).toString();
    if (c.value(QLatin1String("html")).toBool(false))
        tf->setHtmlText(text);
    else
        tf->setText(text);
    for (const auto& rangeValue : c.value(QLatin1String("formats")).toArray()) {
        QJsonObject r = rangeValue.toObject();
        TextFormat rf;
        if (r.contains(QLatin1String("font"))) rf.font = r.value(QLatin1String("font")).toString();
        if (r.contains(QLatin1String("size"))) rf.size = r.value(QLatin1String("size")).toDouble();
        if (auto rc = colour(r.value(QLatin1String("color")))) rf.color = *rc;
        if (r.contains(QLatin1String("bold"))) rf.bold = r.value(QLatin1String("bold")).toBool();
        if (r.contains(QLatin1String("italic")))
            rf.italic = r.value(QLatin1String("italic")).toBool();
        if (r.contains(QLatin1String("underline")))
            rf.underline = r.value(QLatin1String("underline")).toBool();
        int begin = r.value(QLatin1String("begin")).toInt(0);
        int end = r.value(QLatin1String("end")).toInt(tf->length());
        if (begin < end) tf->setTextFormat(rf, begin, std::min(end, tf->length()));
    }
    return tf;
}

// Set once the field stands at its place: a centred or right box shrinks about
// where it stands then.
void applyAutoSize(TextField& tf, const QJsonObject& c) {
    QString autoSize = c.value(QLatin1String("autoSize")).toString();
    if (autoSize == u"left") tf.setAutoSize(TextFieldAutoSize::Left);
    if (autoSize == u"center") tf.setAutoSize(TextFieldAutoSize::Center);
    if (autoSize == u"right") tf.setAutoSize(TextFieldAutoSize::Right);
}

MovieClip::Action parseAction(const QJsonValue& v, QString& error) {
    MovieClip::Action a;
    using Kind = MovieClip::Action::Kind;
    if (v.isString()) {
        QString s = v.toString();
        if (s == u"stop")
            a.kind = Kind::Stop;
        else if (s == u"play")
            a.kind = Kind::Play;
        else
            error = QStringLiteral("unknown action ") + s;
        return a;
    }
    QJsonObject o = v.toObject();
    if (o.contains(QLatin1String("gotoAndPlay"))) {
        a.kind = Kind::GotoAndPlay;
        a.target = o.value(QLatin1String("gotoAndPlay")).toVariant().toString();
    } else if (o.contains(QLatin1String("gotoAndStop"))) {
        a.kind = Kind::GotoAndStop;
        a.target = o.value(QLatin1String("gotoAndStop")).toVariant().toString();
    } else if (o.contains(QLatin1String("dispatch"))) {
        a.kind = Kind::Dispatch;
        a.eventType = o.value(QLatin1String("dispatch")).toString();
        a.bubbles = o.value(QLatin1String("bubbles")).toBool(false);
        if (a.eventType.isEmpty()) error = QStringLiteral("dispatch without an event type");
    } else {
        error = QStringLiteral("unknown action");
    }
    return a;
}

}  // namespace

SymbolReader::SymbolReader(Source& source) : _source(source) {}

void SymbolReader::build(const QJsonObject& json, const QString& origin, MovieClip& into,
                         int depth) {
    QJsonArray children = json.value(QLatin1String("children")).toArray();
    for (const auto& v : children) {
        auto child = makeChild(origin, v.toObject(), depth);
        if (child) into.addChild(child);
    }
    // Masks name a sibling, so they are set once every child is there.
    for (const auto& v : children) {
        QJsonObject c = v.toObject();
        QString maskName = c.value(QLatin1String("mask")).toString();
        if (maskName.isEmpty()) continue;
        auto masked = into.getChildByName(c.value(QLatin1String("name")).toString());
        auto mask = into.getChildByName(maskName);
        if (!masked || !mask || mask == masked)
            _source.fail(origin, QStringLiteral("mask %1 is not a sibling").arg(maskName));
        else
            masked->setMask(mask);
    }
    if (auto* hit = dynamic_cast<Sprite*>(&into)) {
        auto r = numbers(json.value(QLatin1String("hitArea")));
        if (r.size() == 4) {
            // An invisible fill that takes the pointer across the whole area.
            hit->graphics().beginFill(0x000000, 0);
            hit->graphics().drawRect(r[0], r[1], r[2], r[3]);
            hit->graphics().endFill();
        }
    }
    applyTimeline(json, origin, into);
}

std::shared_ptr<DisplayObject> SymbolReader::makeChild(const QString& origin, const QJsonObject& c,
                                                       int depth) {
    QString type = c.value(QLatin1String("type")).toString();
    QString where = origin + QStringLiteral(" child ") + c.value(QLatin1String("name")).toString();
    std::shared_ptr<DisplayObject> obj;
    QString error;
    if (type == u"shape" || type == u"sprite") {
        if (type == u"shape") {
            auto shape = std::make_shared<Shape>();
            if (!draw(shape->graphics(), c.value(QLatin1String("draw")).toArray(), error))
                _source.fail(where, error);
            obj = shape;
        } else {
            auto sprite = std::make_shared<Sprite>();
            if (!draw(sprite->graphics(), c.value(QLatin1String("draw")).toArray(), error))
                _source.fail(where, error);
            for (const auto& v : c.value(QLatin1String("children")).toArray())
                if (auto inner = makeChild(origin, v.toObject(), depth)) sprite->addChild(inner);
            obj = sprite;
        }
    } else if (type == u"text") {
        obj = makeText(c);
    } else if (type == u"svg") {
        QByteArray svg = c.contains(QLatin1String("svg"))
                             ? c.value(QLatin1String("svg")).toString().toUtf8()
                             : _source.readFile(c.value(QLatin1String("file")).toString());
        auto r = numbers(c.value(QLatin1String("box")));
        QRectF box = r.size() == 4 ? QRectF(r[0], r[1], r[2], r[3]) : QRectF();
        auto art = std::make_shared<SvgArt>(svg, box);
        if (!art->isValid()) _source.fail(where, QStringLiteral("SVG art that QtSvg cannot read"));
        obj = art;
    } else if (type == u"bitmap") {
        QString of = c.value(QLatin1String("symbol")).toString();
        if (!of.isEmpty()) {
            if (!_source.isBitmap(of)) {
                _source.fail(where, QStringLiteral("no bitmap symbol ") + of);
                return nullptr;
            }
            obj = std::make_shared<Bitmap>(_source.bitmapData(of), true);
        } else {
            QImage image =
                QImage::fromData(_source.readFile(c.value(QLatin1String("file")).toString()));
            if (image.isNull())
                _source.fail(where, QStringLiteral("a picture file that does not decode"));
            obj = std::make_shared<Bitmap>(image, true);
        }
    } else if (type == u"instance") {
        QString of = c.value(QLatin1String("symbol")).toString();
        try {
            obj = _source.nested(of, depth + 1);
        } catch (const SymbolError& e) {
            _source.fail(where, QString::fromStdString(e.what()));
            return nullptr;
        }
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(obj)) {
            QJsonValue frame = c.value(QLatin1String("frame"));
            if (!frame.isUndefined()) clip->gotoAndStop(frame.toVariant().toString());
            if (c.contains(QLatin1String("playing")))
                c.value(QLatin1String("playing")).toBool() ? clip->play() : clip->stop();
        }
    } else {
        _source.fail(where, QStringLiteral("unknown child type \"%1\"").arg(type));
        return nullptr;
    }
    applyCommon(*obj, c);
    auto clip = numbers(c.value(QLatin1String("scrollRect")));
    if (clip.size() == 4) obj->setScrollRect(QRectF(clip[0], clip[1], clip[2], clip[3]));
    if (c.value(QLatin1String("width")).isDouble() && type != u"text")
        obj->setWidth(c.value(QLatin1String("width")).toDouble());
    if (c.value(QLatin1String("height")).isDouble() && type != u"text")
        obj->setHeight(c.value(QLatin1String("height")).toDouble());
    if (auto* tf = dynamic_cast<TextField*>(obj.get())) applyAutoSize(*tf, c);
    return obj;
}

void SymbolReader::applyTimeline(const QJsonObject& j, const QString& origin, MovieClip& into) {
    into.setTotalFrames(j.value(QLatin1String("frames")).toInt(1));
    QJsonObject labels = j.value(QLatin1String("labels")).toObject();
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        int frame = it.value().toInt(0);
        if (frame < 1 || frame > into.totalFrames())
            _source.fail(origin, QStringLiteral("label %1 outside the frames").arg(it.key()));
        else
            into.addLabel(it.key(), frame);
    }
    QJsonObject actions = j.value(QLatin1String("actions")).toObject();
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        int frame = it.key().toInt();
        QJsonArray list = it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
        for (const auto& a : list) {
            QString error;
            auto action = parseAction(a, error);
            if (frame < 1 || frame > into.totalFrames())
                error = QStringLiteral("actions outside the frames at ") + it.key();
            if (!error.isEmpty()) {
                _source.fail(origin, error);
                continue;
            }
            if ((action.kind == MovieClip::Action::Kind::GotoAndPlay ||
                 action.kind == MovieClip::Action::Kind::GotoAndStop) &&
                !into.frameOfLabel(action.target) && action.target.toInt() < 1) {
                _source.fail(origin, QStringLiteral("goto to an unknown label ") + action.target);
                continue;
            }
            into.addAction(frame, action);
        }
    }
    QJsonObject keys = j.value(QLatin1String("keyframes")).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (!into.getChildByName(it.key())) {
            _source.fail(origin, QStringLiteral("keyframes for a missing child ") + it.key());
            continue;
        }
        for (const auto& kv : it.value().toArray()) {
            QJsonObject k = kv.toObject();
            MovieClip::Keyframe key;
            key.frame = k.value(QLatin1String("frame")).toInt(1);
            key.tween = k.value(QLatin1String("tween")).toBool(false);
            QString ease = k.value(QLatin1String("ease")).toString();
            if (ease == u"in") key.ease = MovieClip::KeyEase::In;
            if (ease == u"out") key.ease = MovieClip::KeyEase::Out;
            if (ease == u"inOut") key.ease = MovieClip::KeyEase::InOut;
            for (const char* prop :
                 {"x", "y", "rotation", "alpha", "scaleX", "scaleY", "width", "height"}) {
                QJsonValue v = k.value(QLatin1String(prop));
                if (v.isDouble()) key.values[QString::fromLatin1(prop)] = v.toDouble();
            }
            if (k.contains(QLatin1String("visible")))
                key.values[QStringLiteral("visible")] = k.value(QLatin1String("visible")).toBool();
            if (key.frame < 1 || key.frame > into.totalFrames())
                _source.fail(origin, QStringLiteral("keyframe outside the frames for ") + it.key());
            else
                into.addKeyframe(it.key(), key);
        }
    }
    into.start();
}

}  // namespace platform::library

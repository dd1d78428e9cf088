/*
 * Turns the JSON of one symbol into children, masks, a hit area and a timeline on a clip the
 * caller supplies. build makes the children through makeChild, which draws shapes, sets up text
 * and art, and asks the Source for nested symbols and pictures. Helpers report through an error
 * string, which the caller passes to the Source together with the place it arose. Most bad input
 * thus costs one child, drawing step or timeline entry while the build goes on; an exhausted
 * document budget ends it with an exception.
 */
#include "platform/library/SymbolReader.h"

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/library/SvgArt.h"

#include <QJsonArray>
#include <QPainterPath>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace platform::library {

namespace {

// Accepts a number, cut to its low 24 bits, or exactly six hex digits with or without "#" or "0x".
// "#FF8800" gives 0xFF8800, while the short form "#F80" gives nothing. An absent value gives
// nothing too, so callers choose their own default or report it.
std::optional<std::uint32_t> colour(const QJsonValue& v) {
    if (v.isDouble()) return std::uint32_t(v.toDouble()) & 0xFFFFFF;
    if (!v.isString()) return std::nullopt;
    QString s = v.toString().trimmed();
    if (s.startsWith(u'#'))
        s = s.mid(1);
    else if (s.startsWith("0x"_L1, Qt::CaseInsensitive))
        s = s.mid(2);
    bool ok = false;
    std::uint32_t c = s.toUInt(&ok, 16);
    if (!ok || s.size() != 6) return std::nullopt;
    return c;
}

// A value that is not an array gives an empty list, which callers detect by its size. An entry
// that is not a number becomes 0 and keeps its place, so the size check still passes.
std::vector<double> numbers(const QJsonValue& v) {
    std::vector<double> out;
    for (const auto& n : v.toArray()) out.push_back(n.toDouble());
    return out;
}

// Sets the fill and stroke of one drawing step. Returns false when it has neither.
bool style(Graphics& g, const QJsonObject& op, QRectF box, QString& error) {
    bool any = false;
    if (op.contains("gradient"_L1)) {
        QJsonObject gr = op.value("gradient"_L1).toObject();
        std::vector<std::uint32_t> colours;
        for (const auto& c : gr.value("colors"_L1).toArray()) {
            auto rgb = colour(c);
            if (!rgb) {
                error = u"bad gradient colour"_s;
                return false;
            }
            colours.push_back(*rgb);
        }
        std::vector<double> alphas = numbers(gr.value("alphas"_L1));
        std::vector<int> ratios;
        for (double r : numbers(gr.value("ratios"_L1))) ratios.push_back(int(r));
        // Missing alphas become opaque and surplus ones are dropped, so that there is one for each
        // colour.
        alphas.resize(colours.size(), 1.0);
        // Ratios that do not match the colours in number are thrown away, and the colours are
        // spread evenly over 0 to 255. Three colours get 0, 127 and 255, as the division rounds
        // down; a single colour gets 0.
        if (ratios.size() != colours.size()) {
            ratios.clear();
            for (std::size_t i = 0; i < colours.size(); ++i)
                ratios.push_back(colours.size() < 2 ? 0 : int(255 * i / (colours.size() - 1)));
        }
        double rotation = gr.value("rotation"_L1).toDouble() * std::numbers::pi / 180;
        auto type = gr.value("type"_L1).toString() == "radial"_L1 ? GradientType::Radial
                                                                  : GradientType::Linear;
        // The gradient is stretched over the bounds of the shape being drawn, so the JSON needs to
        // give just its rotation, in degrees.
        g.beginGradientFill(
            type, colours, alphas, ratios,
            Graphics::createGradientBox(box.width(), box.height(), rotation, box.x(), box.y()));
        any = true;
    } else if (op.contains("fill"_L1)) {
        auto rgb = colour(op.value("fill"_L1));
        if (!rgb) {
            error = u"bad fill colour"_s;
            return false;
        }
        g.beginFill(*rgb, op.value("fillAlpha"_L1).toDouble(1.0));
        any = true;
    }
    if (op.contains("line"_L1)) {
        QJsonObject line = op.value("line"_L1).toObject();
        // An unreadable line colour falls back to black, whereas an unreadable fill colour makes
        // the step fail.
        auto rgb = colour(line.value("color"_L1));
        g.lineStyle(line.value("width"_L1).toDouble(1), rgb.value_or(0),
                    line.value("alpha"_L1).toDouble(1.0));
        any = true;
    } else {
        // Resets the line, so a step without one does not inherit the stroke of the step before.
        g.lineStyle();
    }
    if (!any) error = u"a drawing step without fill or line"_s;
    return any;
}

// Runs the steps in order and stops at the first bad one, with the reason in error. Steps already
// drawn stay in the graphics, so a failed drawing can be partly there.
bool draw(Graphics& g, const QJsonArray& ops, QString& error) {
    for (const auto& v : ops) {
        QJsonObject op = v.toObject();
        QPainterPath path;
        if (op.contains("rect"_L1)) {
            auto r = numbers(op.value("rect"_L1));
            if (r.size() != 4) return error = u"rect needs x, y, w, h"_s, false;
            double radius = op.value("radius"_L1).toDouble(0);
            if (radius > 0)
                path.addRoundedRect(QRectF(r[0], r[1], r[2], r[3]), radius, radius);
            else
                path.addRect(QRectF(r[0], r[1], r[2], r[3]));
        } else if (op.contains("circle"_L1)) {
            auto c = numbers(op.value("circle"_L1));
            if (c.size() != 3) return error = u"circle needs x, y, r"_s, false;
            path.addEllipse(QPointF(c[0], c[1]), c[2], c[2]);
        } else if (op.contains("ellipse"_L1)) {
            auto e = numbers(op.value("ellipse"_L1));
            if (e.size() != 4) return error = u"ellipse needs x, y, w, h"_s, false;
            path.addEllipse(QRectF(e[0], e[1], e[2], e[3]));
        } else if (op.contains("polygon"_L1)) {
            auto p = numbers(op.value("polygon"_L1));
            // Three points are the least that enclose an area, so six numbers are needed, and an
            // odd count would leave an x without its y.
            if (p.size() < 6 || p.size() % 2) return error = u"polygon needs x, y pairs"_s, false;
            path.moveTo(p[0], p[1]);
            // The first pair was used by moveTo. With six numbers, i takes 2 and 4, and
            // closeSubpath draws the third side.
            for (std::size_t i = 2; i + 1 < p.size(); i += 2) path.lineTo(p[i], p[i + 1]);
            path.closeSubpath();
        } else if (op.contains("path"_L1)) {
            for (const auto& stepValue : op.value("path"_L1).toArray()) {
                QJsonArray step = stepValue.toArray();
                QString cmd = step.at(0).toString();
                auto n = [&](int i) { return step.at(i).toDouble(); };
                // The sizes include the command itself: "C" has three points, so 1 + 6 = 7
                // entries. A known command with the wrong count falls through to the error.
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
                    return error = u"bad path step "_s + cmd, false;
            }
        } else {
            return error = u"a drawing step without a shape"_s, false;
        }
        // The path is complete before styling, because a gradient takes its box from the path's
        // bounds.
        if (!style(g, op, path.boundingRect(), error)) return false;
        g.drawPath(path);
        g.endFill();
    }
    g.lineStyle();
    return true;
}

// Sets the fields that children of any type share. A numeric field that is absent or not a number
// leaves the object's value alone. The order matters for scale: it comes before scaleX and scaleY,
// so a value for one axis is set after the common one.
void applyCommon(DisplayObject& o, const QJsonObject& c) {
    auto num = [&](const char* key, auto set) {
        QJsonValue v = c.value(QLatin1String(key));
        if (v.isDouble()) set(v.toDouble());
    };
    o.setName(c.value("name"_L1).toString());
    num("x", [&](double v) { o.setX(v); });
    num("y", [&](double v) { o.setY(v); });
    num("scale", [&](double v) { o.setScale(v); });
    num("scaleX", [&](double v) { o.setScaleX(v); });
    num("scaleY", [&](double v) { o.setScaleY(v); });
    num("rotation", [&](double v) { o.setRotation(v); });
    num("alpha", [&](double v) { o.setAlpha(v); });
    if (c.contains("visible"_L1)) o.setVisible(c.value("visible"_L1).toBool(true));
    if (c.contains("mouseEnabled"_L1)) o.setMouseEnabled(c.value("mouseEnabled"_L1).toBool(true));
    // Containers alone have this setting, so on a shape, text or bitmap the field is ignored.
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(&o);
        box && c.contains("mouseChildren"_L1))
        box->setMouseChildren(c.value("mouseChildren"_L1).toBool(true));
    if (auto tint = colour(c.value("tint"_L1)))
        o.setTint(*tint, c.value("tintAmount"_L1).toDouble(1.0));
    if (c.contains("dropShadow"_L1)) {
        QJsonObject s = c.value("dropShadow"_L1).toObject();
        // Each field falls back to the filter's own default, so an empty "dropShadow" object still
        // gives a shadow.
        DropShadowFilter f;
        f.distance = s.value("distance"_L1).toDouble(f.distance);
        f.angle = s.value("angle"_L1).toDouble(f.angle);
        f.color = colour(s.value("color"_L1)).value_or(f.color);
        f.alpha = s.value("alpha"_L1).toDouble(f.alpha);
        f.blurX = s.value("blurX"_L1).toDouble(f.blurX);
        f.blurY = s.value("blurY"_L1).toDouble(f.blurY);
        f.strength = s.value("strength"_L1).toDouble(f.strength);
        f.quality = s.value("quality"_L1).toInt(f.quality);
        o.setFilters({f});
    }
}

// Builds a text field with its format and settings in place before the text, and the text before
// the "formats" ranges, which need its length. The position is left to applyCommon and the
// automatic sizing to applyAutoSize, which makeChild calls afterwards.
std::shared_ptr<TextField> makeText(const QJsonObject& c) {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.font = c.value("font"_L1).toString(u"MetaOTRegular"_s);
    f.size = c.value("size"_L1).toDouble(16);
    f.color = colour(c.value("color"_L1)).value_or(0xFFFFFF);
    // Optional format fields are set when the JSON names them and otherwise stay as TextFormat
    // leaves them, rather than being forced to false or zero.
    if (c.contains("bold"_L1)) f.bold = c.value("bold"_L1).toBool();
    if (c.contains("italic"_L1)) f.italic = c.value("italic"_L1).toBool();
    if (c.contains("underline"_L1)) f.underline = c.value("underline"_L1).toBool();
    QString align = c.value("align"_L1).toString();
    if (align == u"center") f.align = TextFormatAlign::Center;
    if (align == u"right") f.align = TextFormatAlign::Right;
    if (align == u"justify") f.align = TextFormatAlign::Justify;
    if (align == u"left") f.align = TextFormatAlign::Left;
    if (c.contains("leading"_L1)) f.leading = c.value("leading"_L1).toDouble();
    if (c.contains("letterSpacing"_L1)) f.letterSpacing = c.value("letterSpacing"_L1).toDouble();
    tf->setDefaultTextFormat(f);
    tf->setWordWrap(c.value("wordWrap"_L1).toBool(false));
    tf->setMultiline(c.value("multiline"_L1).toBool(false));
    tf->setSelectable(c.value("selectable"_L1).toBool(false));
    if (c.value("width"_L1).isDouble()) tf->setWidth(c.value("width"_L1).toDouble());
    if (c.value("height"_L1).isDouble()) tf->setHeight(c.value("height"_L1).toDouble());
    // An input field is made selectable whatever "selectable" said above.
    if (c.value("input"_L1).toBool(false)) {
        tf->setType(TextFieldType::Input);
        tf->setSelectable(true);
    }
    tf->setRestrict(c.value("restrict"_L1).toString());
    tf->setMaxChars(c.value("maxChars"_L1).toInt(0));
    tf->setDisplayAsPassword(c.value("password"_L1).toBool(false));
    if (auto b = colour(c.value("borderColor"_L1))) {
        tf->setBorder(true);
        tf->setBorderColor(*b);
    }
    if (auto b = colour(c.value("backgroundColor"_L1))) {
        tf->setBackground(true);
        tf->setBackgroundColor(*b);
    }
    QString text = c.value("text"_L1).toString();
    if (c.value("html"_L1).toBool(false))
        tf->setHtmlText(text);
    else
        tf->setText(text);
    for (const auto& rangeValue : c.value("formats"_L1).toArray()) {
        QJsonObject r = rangeValue.toObject();
        // Holds just the fields the range names, so a range that gives a colour alone carries no
        // font or size of its own.
        TextFormat rf;
        if (r.contains("font"_L1)) rf.font = r.value("font"_L1).toString();
        if (r.contains("size"_L1)) rf.size = r.value("size"_L1).toDouble();
        if (auto rc = colour(r.value("color"_L1))) rf.color = *rc;
        if (r.contains("bold"_L1)) rf.bold = r.value("bold"_L1).toBool();
        if (r.contains("italic"_L1)) rf.italic = r.value("italic"_L1).toBool();
        if (r.contains("underline"_L1)) rf.underline = r.value("underline"_L1).toBool();
        int begin = r.value("begin"_L1).toInt(0);
        // Without an end the range runs to the end of the text, and an end beyond it is cut back.
        // In a text of 5 characters, begin 2 and end 9 format from 2 to 5.
        int end = r.value("end"_L1).toInt(tf->length());
        if (begin < end) tf->setTextFormat(rf, begin, std::min(end, tf->length()));
    }
    return tf;
}

// Set once the field stands at its place: a centred or right box shrinks about
// where it stands then.
void applyAutoSize(TextField& tf, const QJsonObject& c) {
    QString autoSize = c.value("autoSize"_L1).toString();
    if (autoSize == u"left") tf.setAutoSize(TextFieldAutoSize::Left);
    if (autoSize == u"center") tf.setAutoSize(TextFieldAutoSize::Center);
    if (autoSize == u"right") tf.setAutoSize(TextFieldAutoSize::Right);
}

// Reads "stop" or "play" as a plain string, and the other actions as an object whose key is the
// action. When error is set the returned action is unfinished, so the caller must test error
// before using it.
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
            error = u"unknown action "_s + s;
        return a;
    }
    QJsonObject o = v.toObject();
    if (o.contains("gotoAndPlay"_L1)) {
        a.kind = Kind::GotoAndPlay;
        // Going through a variant lets the target be a label or a frame number: 5 and "5" both
        // become "5".
        a.target = o.value("gotoAndPlay"_L1).toVariant().toString();
    } else if (o.contains("gotoAndStop"_L1)) {
        a.kind = Kind::GotoAndStop;
        a.target = o.value("gotoAndStop"_L1).toVariant().toString();
    } else if (o.contains("dispatch"_L1)) {
        a.kind = Kind::Dispatch;
        a.eventType = o.value("dispatch"_L1).toString();
        a.bubbles = o.value("bubbles"_L1).toBool(false);
        if (a.eventType.isEmpty()) error = u"dispatch without an event type"_s;
    } else {
        error = u"unknown action"_s;
    }
    return a;
}

}  // namespace

SymbolReader::SymbolReader(Source& source) : _source(source) {}

// The order of the steps is needed: children come first, because masks and keyframes find them by
// name, and the timeline comes last, because it starts the clip.
void SymbolReader::build(const QJsonObject& json, const QString& origin, MovieClip& into,
                         int depth) {
    QJsonArray children = json.value("children"_L1).toArray();
    for (const auto& v : children) {
        auto child = makeChild(origin, v.toObject(), depth);
        // A null child has been reported by makeChild already and is just left out.
        if (child) into.addChild(child);
    }
    // Masks name a sibling, so they are set once every child is there.
    for (const auto& v : children) {
        QJsonObject c = v.toObject();
        QString maskName = c.value("mask"_L1).toString();
        if (maskName.isEmpty()) continue;
        auto masked = into.getChildByName(c.value("name"_L1).toString());
        auto mask = into.getChildByName(maskName);
        // An object named as its own mask is refused with the same message as an unknown name.
        if (!masked || !mask || mask == masked)
            _source.fail(origin, u"mask %1 is not a sibling"_s.arg(maskName));
        else
            masked->setMask(mask);
    }
    if (auto* hit = dynamic_cast<Sprite*>(&into)) {
        auto r = numbers(json.value("hitArea"_L1));
        // A hit area that is absent or does not have four numbers is passed over without a
        // message.
        if (r.size() == 4) {
            // An invisible fill that takes the pointer across the whole area.
            hit->graphics().beginFill(0x000000, 0);
            hit->graphics().drawRect(r[0], r[1], r[2], r[3]);
            hit->graphics().endFill();
        }
    }
    applyTimeline(json, origin, into);
}

// Returns null for a child that cannot be made at all, after reporting it. A child with bad art or
// a bad drawing is reported but still returned, so code and keyframes that look it up by name find
// it.
std::shared_ptr<DisplayObject> SymbolReader::makeChild(const QString& origin, const QJsonObject& c,
                                                       int depth) {
    QString type = c.value("type"_L1).toString();
    QString where = origin + u" child "_s + c.value("name"_L1).toString();
    qint64 characters = 0;
    if (type == u"text") characters = c.value("text"_L1).toString().size();
    if (type == u"svg") characters = c.value("svg"_L1).toString().size();
    // Spent before the object is made, so a document over its budget stops here. Inline SVG counts
    // by its length; SVG read from a file adds no characters, but the child still counts as one
    // object.
    _source.spend(where, characters);
    std::shared_ptr<DisplayObject> obj;
    QString error;
    if (type == u"shape" || type == u"sprite") {
        if (type == u"shape") {
            auto shape = std::make_shared<Shape>();
            if (!draw(shape->graphics(), c.value("draw"_L1).toArray(), error))
                _source.fail(where, error);
            obj = shape;
        } else {
            auto sprite = std::make_shared<Sprite>();
            if (!draw(sprite->graphics(), c.value("draw"_L1).toArray(), error))
                _source.fail(where, error);
            // These children belong to the same symbol, so depth stays as it is; it grows when
            // another symbol is entered. The recursion ends with the nesting of the JSON itself.
            for (const auto& v : c.value("children"_L1).toArray())
                if (auto inner = makeChild(origin, v.toObject(), depth)) sprite->addChild(inner);
            obj = sprite;
        }
    } else if (type == u"text") {
        obj = makeText(c);
    } else if (type == u"svg") {
        // Inline art wins when both "svg" and "file" are given.
        QByteArray svg = c.contains("svg"_L1) ? c.value("svg"_L1).toString().toUtf8()
                                              : _source.readFile(c.value("file"_L1).toString());
        auto r = numbers(c.value("box"_L1));
        // An empty box makes SvgArt take the size of the document's view box.
        QRectF box = r.size() == 4 ? QRectF(r[0], r[1], r[2], r[3]) : QRectF();
        auto art = std::make_shared<SvgArt>(svg, box);
        if (!art->isValid()) _source.fail(where, u"SVG art that QtSvg cannot read"_s);
        obj = art;
    } else if (type == u"bitmap") {
        QString of = c.value("symbol"_L1).toString();
        if (!of.isEmpty()) {
            // bitmapData answers a name that is no bitmap with an empty image, so the name is
            // tested first to get a message that tells what is wrong.
            if (!_source.isBitmap(of)) {
                _source.fail(where, u"no bitmap symbol "_s + of);
                return nullptr;
            }
            obj = std::make_shared<Bitmap>(_source.bitmapData(of), true);
        } else {
            QImage image = QImage::fromData(_source.readFile(c.value("file"_L1).toString()));
            if (image.isNull()) _source.fail(where, u"a picture file that does not decode"_s);
            obj = std::make_shared<Bitmap>(image, true);
        }
    } else if (type == u"instance") {
        QString of = c.value("symbol"_L1).toString();
        try {
            obj = _source.nested(of, depth + 1);
        } catch (const BudgetError&) {
            throw;
        } catch (const SymbolError& e) {
            _source.fail(where, QString::fromStdString(e.what()));
            return nullptr;
        }
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(obj)) {
            QJsonValue frame = c.value("frame"_L1);
            // The frame can be a number or a label, as both become a string here. "playing" is
            // applied afterwards, so a clip can be sent to a frame and then play on from it.
            if (!frame.isUndefined()) clip->gotoAndStop(frame.toVariant().toString());
            if (c.contains("playing"_L1))
                c.value("playing"_L1).toBool() ? clip->play() : clip->stop();
        }
    } else {
        _source.fail(where, u"unknown child type \"%1\""_s.arg(type));
        return nullptr;
    }
    applyCommon(*obj, c);
    auto clip = numbers(c.value("scrollRect"_L1));
    if (clip.size() == 4) obj->setScrollRect(QRectF(clip[0], clip[1], clip[2], clip[3]));
    // Text is left out because makeText has already used width and height as the size of the
    // field. For other types they follow the scale fields of applyCommon, so the size is set last.
    if (c.value("width"_L1).isDouble() && type != u"text")
        obj->setWidth(c.value("width"_L1).toDouble());
    if (c.value("height"_L1).isDouble() && type != u"text")
        obj->setHeight(c.value("height"_L1).toDouble());
    if (auto* tf = dynamic_cast<TextField*>(obj.get())) applyAutoSize(*tf, c);
    return obj;
}

// The frame count is set first, since labels, actions and keyframes are checked against it. Labels
// come before actions, because a goto is tested against the labels known by then. Each bad entry
// is reported and skipped by itself.
void SymbolReader::applyTimeline(const QJsonObject& j, const QString& origin, MovieClip& into) {
    into.setTotalFrames(j.value("frames"_L1).toInt(1));
    QJsonObject labels = j.value("labels"_L1).toObject();
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        int frame = it.value().toInt(0);
        if (frame < 1 || frame > into.totalFrames())
            _source.fail(origin, u"label %1 outside the frames"_s.arg(it.key()));
        else
            into.addLabel(it.key(), frame);
    }
    QJsonObject actions = j.value("actions"_L1).toObject();
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        // A key that is not a number becomes 0 and is reported by the range test below, because
        // frames count from 1.
        int frame = it.key().toInt();
        // A single action may stand without an array, so it is wrapped to share the loop.
        QJsonArray list = it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
        for (const auto& a : list) {
            QString error;
            auto action = parseAction(a, error);
            // This message replaces one from parseAction, so an action with both problems is
            // reported once.
            if (frame < 1 || frame > into.totalFrames())
                error = u"actions outside the frames at "_s + it.key();
            if (!error.isEmpty()) {
                _source.fail(origin, error);
                continue;
            }
            // A target passes when it is a known label or a number from 1 up. "5" passes without a
            // label, while "intro" converts to 0 and is refused unless such a label was added
            // above.
            if ((action.kind == MovieClip::Action::Kind::GotoAndPlay ||
                 action.kind == MovieClip::Action::Kind::GotoAndStop) &&
                !into.frameOfLabel(action.target) && action.target.toInt() < 1) {
                _source.fail(origin, u"goto to an unknown label "_s + action.target);
                continue;
            }
            into.addAction(frame, action);
        }
    }
    QJsonObject keys = j.value("keyframes"_L1).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        // Just the clip's direct children can be animated here; a child inside a sprite is part of
        // that sprite's own list.
        if (!into.getChildByName(it.key())) {
            _source.fail(origin, u"keyframes for a missing child "_s + it.key());
            continue;
        }
        for (const auto& kv : it.value().toArray()) {
            QJsonObject k = kv.toObject();
            MovieClip::Keyframe key;
            key.frame = k.value("frame"_L1).toInt(1);
            key.tween = k.value("tween"_L1).toBool(false);
            QString ease = k.value("ease"_L1).toString();
            if (ease == u"in") key.ease = MovieClip::KeyEase::In;
            if (ease == u"out") key.ease = MovieClip::KeyEase::Out;
            if (ease == u"inOut") key.ease = MovieClip::KeyEase::InOut;
            for (const char* prop :
                 {"x", "y", "rotation", "alpha", "scaleX", "scaleY", "width", "height"}) {
                // A property that is absent or not a number gets no entry, so the keyframe says
                // nothing about it, which differs from setting it to 0.
                QJsonValue v = k.value(QLatin1String(prop));
                if (v.isDouble()) key.values[QString::fromLatin1(prop)] = v.toDouble();
            }
            // A boolean in the JSON, so the numeric loop above would pass it over.
            if (k.contains("visible"_L1)) key.values[u"visible"_s] = k.value("visible"_L1).toBool();
            if (key.frame < 1 || key.frame > into.totalFrames())
                _source.fail(origin, u"keyframe outside the frames for "_s + it.key());
            else
                into.addKeyframe(it.key(), key);
        }
    }
    // Comes last, when the labels, actions and keyframes it may need are in place.
    into.start();
}

}  // namespace platform::library

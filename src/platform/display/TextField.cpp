#include "platform/display/TextField.h"

#include "platform/display/EmbeddedFonts.h"
#include "platform/display/RenderState.h"
#include "platform/display/TextHtml.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform {

namespace {
std::int64_t g_layouts = 0;

QString normalizeBreaks(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

template <class T>
void take(std::optional<T>& into, const std::optional<T>& from) {
    if (from) into = from;
}
template <class T>
void keepEqual(std::optional<T>& a, const std::optional<T>& b) {
    if (a != b) a.reset();
}
}  // namespace

void TextFormat::merge(const TextFormat& o) {
    take(font, o.font);
    take(size, o.size);
    take(color, o.color);
    take(bold, o.bold);
    take(italic, o.italic);
    take(underline, o.underline);
    take(align, o.align);
    take(leading, o.leading);
    take(leftMargin, o.leftMargin);
    take(rightMargin, o.rightMargin);
    take(indent, o.indent);
    take(letterSpacing, o.letterSpacing);
}

void TextFormat::intersect(const TextFormat& o) {
    keepEqual(font, o.font);
    keepEqual(size, o.size);
    keepEqual(color, o.color);
    keepEqual(bold, o.bold);
    keepEqual(italic, o.italic);
    keepEqual(underline, o.underline);
    keepEqual(align, o.align);
    keepEqual(leading, o.leading);
    keepEqual(leftMargin, o.leftMargin);
    keepEqual(rightMargin, o.rightMargin);
    keepEqual(indent, o.indent);
    keepEqual(letterSpacing, o.letterSpacing);
}

QFont TextFormat::qfont() const {
    QFont f = QGuiApplication::font();
    if (font && !font->isEmpty()) {
        if (auto embedded = EmbeddedFonts::font(*font)) {
            f.setFamily(embedded->family());
            f.setWeight(embedded->weight());
        } else {
            f.setFamily(*font);
        }
    }
    f.setPixelSize(std::max(1, int(std::lround(size.value_or(12)))));
    if (bold.value_or(false)) f.setBold(true);
    f.setItalic(italic.value_or(false));
    f.setUnderline(underline.value_or(false));
    if (letterSpacing && *letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    return f;
}

TextField::TextField() {
    defaultFormat_ = TextFormat(QString(), 12, 0x000000);
    defaultFormat_.underline = false;
    defaultFormat_.align = TextFormatAlign::Left;
    defaultFormat_.leading = defaultFormat_.leftMargin = defaultFormat_.rightMargin =
        defaultFormat_.indent = defaultFormat_.letterSpacing = 0.0;
}

TextField::~TextField() = default;

std::int64_t TextField::layoutCount() {
    return g_layouts;
}

void TextField::setText(const QString& text) {
    QString t = normalizeBreaks(text);
    if (t == text_ && std::all_of(formats_.begin(), formats_.end(),
                                  [&](const TextFormat& f) { return f == defaultFormat_; }))
        return;
    text_ = t;
    formats_.assign(text_.size(), defaultFormat_);
    textChanged();
}

QString TextField::htmlText() const {
    return writeTextHtml(text_, formats_);
}

void TextField::setHtmlText(const QString& html) {
    ParsedHtml parsed = parseTextHtml(html, defaultFormat_);
    text_ = parsed.text;
    formats_ = std::move(parsed.formats);
    textChanged();
}

void TextField::appendText(const QString& text) {
    QString t = normalizeBreaks(text);
    text_ += t;
    formats_.insert(formats_.end(), t.size(), defaultFormat_);
    textChanged();
}

void TextField::replaceText(int begin, int end, const QString& text) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    QString t = normalizeBreaks(text);
    TextFormat f = begin < length() ? formats_[begin]
                   : begin > 0      ? formats_[begin - 1]
                                    : defaultFormat_;
    text_.replace(begin, end - begin, t);
    formats_.erase(formats_.begin() + begin, formats_.begin() + end);
    formats_.insert(formats_.begin() + begin, t.size(), f);
    textChanged();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultFormat_.merge(format);
}

std::pair<int, int> TextField::paragraphRange(int index) const {
    int start = index <= 0 ? 0 : int(text_.lastIndexOf(u'\n', index - 1)) + 1;
    int end = int(text_.indexOf(u'\n', index));
    return {start, end < 0 ? length() : end + 1};
}

// A negative begin means the whole text, a negative end the one character at begin.
std::pair<int, int> TextField::formatRange(int begin, int end) const {
    if (begin < 0) {
        begin = 0;
        end = length();
    } else if (end < 0) {
        end = begin + 1;
    }
    begin = std::clamp(begin, 0, length());
    return {begin, std::clamp(end, begin, length())};
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    std::tie(begin, end) = formatRange(begin, end);
    if (begin == end) return;
    TextFormat chars = format;
    chars.align.reset();
    chars.leading.reset();
    chars.leftMargin.reset();
    chars.rightMargin.reset();
    chars.indent.reset();
    for (int i = begin; i < end; ++i) formats_[i].merge(chars);
    TextFormat para;
    para.align = format.align;
    para.leading = format.leading;
    para.leftMargin = format.leftMargin;
    para.rightMargin = format.rightMargin;
    para.indent = format.indent;
    if (para != TextFormat()) {
        int from = paragraphRange(begin).first, to = paragraphRange(end - 1).second;
        for (int i = from; i < to; ++i) formats_[i].merge(para);
    }
    textChanged();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    std::tie(begin, end) = formatRange(begin, end);
    if (begin == end) return begin < length() ? formats_[begin] : defaultFormat_;
    TextFormat out = formats_[begin];
    for (int i = begin + 1; i < end; ++i) out.intersect(formats_[i]);
    return out;
}

std::uint32_t TextField::textColor() const {
    return (formats_.empty() ? defaultFormat_ : formats_.front()).color.value_or(0);
}

void TextField::setTextColor(std::uint32_t rgb) {
    defaultFormat_.color = rgb;
    for (auto& f : formats_) f.color = rgb;
    textChanged();
}

namespace {
template <class T>
bool changeTo(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

void TextField::setAutoSize(TextFieldAutoSize mode) {
    if (changeTo(autoSize_, mode)) textChanged();
}
void TextField::setWordWrap(bool on) {
    if (changeTo(wordWrap_, on)) textChanged();
}
void TextField::setDisplayAsPassword(bool on) {
    if (changeTo(password_, on)) textChanged();
}
void TextField::setBorder(bool on) {
    if (changeTo(border_, on)) appearanceChanged();
}
void TextField::setBorderColor(std::uint32_t rgb) {
    if (changeTo(borderColor_, rgb)) appearanceChanged();
}
void TextField::setBackground(bool on) {
    if (changeTo(background_, on)) appearanceChanged();
}
void TextField::setBackgroundColor(std::uint32_t rgb) {
    if (changeTo(backgroundColor_, rgb)) appearanceChanged();
}

void TextField::setWidth(double w) {
    double s = std::abs(scaleX());
    boxW_ = std::max(0.0, s > 0 ? w / s : w);
    textChanged();
}

void TextField::setHeight(double h) {
    double s = std::abs(scaleY());
    boxH_ = std::max(0.0, s > 0 ? h / s : h);
    textChanged();
}

double TextField::boxWidth() const {
    ensureLayout();
    return boxW_;
}

double TextField::boxHeight() const {
    ensureLayout();
    return boxH_;
}

void TextField::appearanceChanged() {
    ++version_;
    invalidate();
}

void TextField::textChanged() {
    layoutValid_ = false;
    appearanceChanged();
    if (autoSize_ == TextFieldAutoSize::None) return;
    // An auto-sized box moves with its anchor, so the layout cannot wait.
    double oldW = boxW_;
    ensureLayout();
    double shift = 0;
    if (!wordWrap_ && autoSize_ == TextFieldAutoSize::Center) shift = (oldW - boxW_) / 2;
    if (!wordWrap_ && autoSize_ == TextFieldAutoSize::Right) shift = oldW - boxW_;
    if (shift != 0) setX(x() + shift * scaleX());
}

void TextField::ensureLayout() const {
    if (!layoutValid_) doLayout();
}

QString TextField::shownText() const {
    if (!password_) return text_;
    QString s = text_;
    for (auto& c : s)
        if (c != u'\n') c = u'*';
    return s;
}

void TextField::doLayout() const {
    ++g_layouts;
    layoutValid_ = true;
    layouts_.clear();
    lines_.clear();
    const QString shown = shownText();
    const int n = int(shown.size());
    textW_ = 0;
    struct ParaInfo {
        TextFormat format;
    };
    std::vector<ParaInfo> paras;
    int pStart = 0;
    for (int p = 0;; ++p) {
        int pEnd = int(shown.indexOf(u'\n', pStart));
        if (pEnd < 0) pEnd = n;
        const TextFormat& pf = pStart < n   ? formats_[pStart]
                               : pStart > 0 ? formats_[pStart - 1]
                                            : defaultFormat_;
        paras.push_back({pf});
        auto layout = std::make_unique<QTextLayout>(shown.mid(pStart, pEnd - pStart), pf.qfont());
        QList<QTextLayout::FormatRange> ranges;
        for (int i = pStart; i < pEnd;) {
            int j = i + 1;
            while (j < pEnd && formats_[j] == formats_[i]) ++j;
            QTextCharFormat cf;
            cf.setFont(formats_[i].qfont());
            cf.setForeground(QColor(QRgb(formats_[i].color.value_or(0) & 0xFFFFFF)));
            ranges.append({i - pStart, j - i, cf});
            i = j;
        }
        layout->setFormats(ranges);
        QTextOption option;
        option.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
        // Wrapped lines but the paragraph's last are stretched to the width.
        if (wordWrap_ && pf.align == TextFormatAlign::Justify)
            option.setAlignment(Qt::AlignJustify);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        double left = pf.leftMargin.value_or(0), right = pf.rightMargin.value_or(0);
        double indent = pf.indent.value_or(0);
        double avail = boxW_ - 2 * kGutter - left - right;
        layout->beginLayout();
        for (bool first = true;; first = false) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(wordWrap_ ? std::max(1.0, avail - (first ? indent : 0)) : 1e6);
            double lead = first ? indent : 0;
            lines_.push_back(Line{p, pStart + line.textStart(), line.textLength(), lead, 0,
                                  line.naturalTextWidth(), line.height(), line.ascent()});
            textW_ = std::max(textW_, line.naturalTextWidth() + left + lead + right);
        }
        layout->endLayout();
        layouts_.push_back(std::move(layout));
        if (pEnd >= n) break;
        pStart = pEnd + 1;
    }
    textH_ = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        textH_ += lines_[i].height;
        if (i + 1 < lines_.size()) textH_ += paras[lines_[i].paragraph].format.leading.value_or(0);
    }
    if (autoSize_ != TextFieldAutoSize::None) {
        boxH_ = textH_ + 2 * kGutter;
        if (!wordWrap_) boxW_ = textW_ + 2 * kGutter;
    }
    // Place the lines now that the box is known.
    double y = kGutter;
    std::vector<int> lineInLayout(layouts_.size(), 0);
    for (auto& l : lines_) {
        const TextFormat& pf = paras[l.paragraph].format;
        double left = pf.leftMargin.value_or(0), right = pf.rightMargin.value_or(0);
        double room = std::max(0.0, boxW_ - 2 * kGutter - left - right - l.x - l.width);
        double factor = 0;
        if (pf.align == TextFormatAlign::Center) factor = 0.5;
        if (pf.align == TextFormatAlign::Right) factor = 1;
        l.x = kGutter + left + l.x + room * factor;
        l.y = y;
        QTextLine line = layouts_[l.paragraph]->lineAt(lineInLayout[l.paragraph]++);
        line.setPosition(QPointF(l.x, l.y));
        y += l.height + pf.leading.value_or(0);
    }
}

double TextField::textWidth() const {
    ensureLayout();
    return textW_;
}

double TextField::textHeight() const {
    ensureLayout();
    return textH_;
}

int TextField::numLines() const {
    ensureLayout();
    return int(lines_.size());
}

QString TextField::getLineText(int line) const {
    ensureLayout();
    if (line < 0 || line >= int(lines_.size())) return {};
    return text_.mid(lines_[line].start, lines_[line].length);
}

QRectF TextField::getCharBoundaries(int index) const {
    ensureLayout();
    if (index < 0 || index >= length() || text_.at(index) == u'\n') return {};
    std::vector<int> lineInLayout(layouts_.size(), 0);
    for (const auto& l : lines_) {
        int k = lineInLayout[l.paragraph]++;
        if (index < l.start || index >= l.start + l.length) continue;
        QTextLine line = layouts_[l.paragraph]->lineAt(k);
        int paraStart = l.start - line.textStart();
        double x1 = line.cursorToX(index - paraStart), x2 = line.cursorToX(index + 1 - paraStart);
        return QRectF(std::min(x1, x2), l.y, std::abs(x2 - x1), l.height);
    }
    return {};
}

int TextField::getCharIndexAtPoint(double x, double y) const {
    ensureLayout();
    std::vector<int> lineInLayout(layouts_.size(), 0);
    for (const auto& l : lines_) {
        int k = lineInLayout[l.paragraph]++;
        if (y < l.y || y >= l.y + l.height || x < l.x || x >= l.x + l.width) continue;
        QTextLine line = layouts_[l.paragraph]->lineAt(k);
        int paraStart = l.start - line.textStart();
        for (int i = l.start; i < l.start + l.length; ++i) {
            double x2 = line.cursorToX(i + 1 - paraStart);
            if (x < x2) return i;
        }
        return l.start + l.length - 1;
    }
    return -1;
}

QRectF TextField::contentBounds() const {
    ensureLayout();
    return QRectF(0, 0, boxW_, boxH_);
}

void TextField::paintContent(QPainter& painter, const RenderState& state) const {
    ensureLayout();
    if (!cache_.draw(painter, state, contentBounds(), version_,
                     [this](QPainter& p) { paintText(p); }))
        paintText(painter);
    paintCaret(painter);
}

void TextField::releaseRenderCaches() const {
    DisplayObject::releaseRenderCaches();
    cache_.clear();
}

void TextField::paintText(QPainter& painter) const {
    QRectF box(0, 0, boxW_, boxH_);
    if (background_) painter.fillRect(box, QColor(QRgb(backgroundColor_ & 0xFFFFFF)));
    if (border_) {
        QPen pen(QColor(QRgb(borderColor_ & 0xFFFFFF)), 1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.save();
    painter.setClipRect(box, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    for (const auto& layout : layouts_) layout->draw(&painter, QPointF(0, 0));
    painter.restore();
}

void TextField::describe(QJsonObject& out) const {
    DisplayObject::describe(out);
    out[QStringLiteral("text")] = password_ ? shownText() : text_;
    if (type_ == TextFieldType::Input) out[QStringLiteral("input")] = true;
}

}  // namespace platform

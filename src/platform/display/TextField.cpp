/*
 * Keeps a text with one TextFormat per character, lays it out with one QTextLayout per paragraph,
 * and measures, hit tests and paints it from that layout. _text and _formats must stay equally
 * long, since the layout indexes both by the same position. Edits end in textChanged, which marks
 * the layout stale; ensureLayout rebuilds it when a size, a line or a paint is next asked for, or
 * at once when the box sizes itself. Changes of border or background raise the version and repaint
 * but keep the layout.
 */
#include "platform/display/TextField.h"

#include "platform/display/TextHtml.h"
#include "platform/display/paint/EmbeddedFonts.h"
#include "platform/display/paint/Glyphs.h"
#include "platform/display/paint/RenderState.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

namespace platform {

namespace {
std::int64_t g_layouts = 0;

QString normalizeBreaks(QString s) {
    // The pair goes first, so that "a\r\nb\rc" becomes "a\nb\nc"; the other order would make two
    // breaks of one. Only '\n' splits paragraphs further on.
    s.replace(u"\r\n"_s, u"\n"_s);
    s.replace(u'\r', u'\n');
    return s;
}

template <class T>
void take(std::optional<T>& into, const std::optional<T>& from) {
    if (from) into = from;
}
// Leaves a value only where both sides agree, so an empty field in the result of intersect can
// mean mixed values as well as none.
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
    // Whole pixels and at least 1, which setPixelSize needs: 12.5 gives 13, 0.3 gives 1.
    f.setPixelSize(std::max(1, int(std::lround(size.value_or(12)))));
    // Bold is only ever switched on: setBold(false) would put an embedded font's own weight back
    // to normal.
    if (bold.value_or(false)) f.setBold(true);
    f.setItalic(italic.value_or(false));
    f.setUnderline(underline.value_or(false));
    if (letterSpacing && *letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    return f;
}

TextField::TextField() {
    _defaultFormat = TextFormat(QString(), 12, 0x000000);
    _defaultFormat.underline = false;
    _defaultFormat.align = TextFormatAlign::Left;
    _defaultFormat.leading = _defaultFormat.leftMargin = _defaultFormat.rightMargin =
        _defaultFormat.indent = _defaultFormat.letterSpacing = 0.0;
}

TextField::~TextField() = default;

std::int64_t TextField::layoutCount() {
    return g_layouts;
}

void TextField::setText(const QString& text) {
    QString t = normalizeBreaks(text);
    // The same text still counts as a change while some character has a format other than the
    // default, since setting plain text resets them.
    if (t == _text && std::all_of(_formats.begin(), _formats.end(),
                                  [&](const TextFormat& f) { return f == _defaultFormat; }))
        return;
    _text = t;
    _formats.assign(_text.size(), _defaultFormat);
    textChanged();
}

QString TextField::htmlText() const {
    return writeTextHtml(_text, _formats);
}

void TextField::setHtmlText(const QString& html) {
    // The parser has to return one format for each character of its text; the layout reads them by
    // position.
    ParsedHtml parsed = parseTextHtml(html, _defaultFormat);
    _text = parsed.text;
    _formats = std::move(parsed.formats);
    textChanged();
}

void TextField::appendText(const QString& text) {
    QString t = normalizeBreaks(text);
    _text += t;
    _formats.insert(_formats.end(), t.size(), _defaultFormat);
    textChanged();
}

void TextField::replaceText(int begin, int end, const QString& text) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    QString t = normalizeBreaks(text);
    // New text takes the format of the first character it replaces, at the end of the text that of
    // the character before, and in an empty field the default. With "abc", an insertion at 3
    // copies the format of 'c'. Copied before the erase, which may remove its source.
    TextFormat f = begin < length() ? _formats[begin]
                   : begin > 0      ? _formats[begin - 1]
                                    : _defaultFormat;
    _text.replace(begin, end - begin, t);
    _formats.erase(_formats.begin() + begin, _formats.begin() + end);
    _formats.insert(_formats.begin() + begin, t.size(), f);
    textChanged();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    // Characters already there keep their formats; the new default shows in text set or appended
    // later.
    _defaultFormat.merge(format);
}

// The paragraph's break belongs to it: in "ab\ncd", index 1 or 2 gives {0, 3} and index 3 gives
// {3, 5}. Index 0 is handled apart because lastIndexOf takes a start of -1 as the last character.
std::pair<int, int> TextField::paragraphRange(int index) const {
    int start = index <= 0 ? 0 : int(_text.lastIndexOf(u'\n', index - 1)) + 1;
    int end = int(_text.indexOf(u'\n', index));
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
    // A begin at or past the end gives an empty range, and an end before begin is raised to it, so
    // callers can index _formats over the range.
    begin = std::clamp(begin, 0, length());
    return {begin, std::clamp(end, begin, length())};
}

// Character properties go to the range alone, paragraph properties to the whole of each paragraph
// it touches, because the layout reads those from a paragraph's first character. In "ab\ncd", bold
// and centred on 1 to 2 makes only 'b' bold but centres the first paragraph, its break included.
void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    std::tie(begin, end) = formatRange(begin, end);
    if (begin == end) return;
    TextFormat chars = format;
    chars.align.reset();
    chars.leading.reset();
    chars.leftMargin.reset();
    chars.rightMargin.reset();
    chars.indent.reset();
    for (int i = begin; i < end; ++i) _formats[i].merge(chars);
    TextFormat para;
    para.align = format.align;
    para.leading = format.leading;
    para.leftMargin = format.leftMargin;
    para.rightMargin = format.rightMargin;
    para.indent = format.indent;
    if (para != TextFormat()) {
        int from = paragraphRange(begin).first, to = paragraphRange(end - 1).second;
        for (int i = from; i < to; ++i) _formats[i].merge(para);
    }
    textChanged();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    std::tie(begin, end) = formatRange(begin, end);
    // An empty range still answers: with the format at begin, or past the last character with the
    // default.
    if (begin == end) return begin < length() ? _formats[begin] : _defaultFormat;
    TextFormat out = _formats[begin];
    for (int i = begin + 1; i < end; ++i) out.intersect(_formats[i]);
    return out;
}

std::uint32_t TextField::textColor() const {
    return (_formats.empty() ? _defaultFormat : _formats.front()).color.value_or(0);
}

void TextField::setTextColor(std::uint32_t rgb) {
    _defaultFormat.color = rgb;
    for (auto& f : _formats) f.color = rgb;
    textChanged();
}

namespace {
// Tells whether the value changed, so the setters below do no work for an equal one. Those that
// alter line breaks or sizes call textChanged, the others appearanceChanged.
template <class T>
bool changeTo(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

void TextField::setAutoSize(TextFieldAutoSize mode) {
    if (changeTo(_autoSize, mode)) textChanged();
}
void TextField::setWordWrap(bool on) {
    if (changeTo(_wordWrap, on)) textChanged();
}
void TextField::setDisplayAsPassword(bool on) {
    if (changeTo(_password, on)) textChanged();
}
void TextField::setBorder(bool on) {
    if (changeTo(_border, on)) appearanceChanged();
}
void TextField::setBorderColor(std::uint32_t rgb) {
    if (changeTo(_borderColor, rgb)) appearanceChanged();
}
void TextField::setBackground(bool on) {
    if (changeTo(_background, on)) appearanceChanged();
}
void TextField::setBackgroundColor(std::uint32_t rgb) {
    if (changeTo(_backgroundColor, rgb)) appearanceChanged();
}

void TextField::setWidth(double w) {
    // The box is kept in unscaled units: a width of 200 at scale 2 stores 100. At scale 0 the
    // value is taken as it is. With auto size and no word wrap, the layout then replaces the width
    // by the text's own.
    double s = std::abs(scaleX());
    _boxW = std::max(0.0, s > 0 ? w / s : w);
    textChanged();
}

void TextField::setHeight(double h) {
    double s = std::abs(scaleY());
    _boxH = std::max(0.0, s > 0 ? h / s : h);
    textChanged();
}

double TextField::boxWidth() const {
    ensureLayout();
    return _boxW;
}

double TextField::boxHeight() const {
    ensureLayout();
    return _boxH;
}

void TextField::appearanceChanged() {
    // paintContent hands this number to the raster cache, so whatever alters the picture has to
    // come through here.
    ++_version;
    invalidate();
}

void TextField::textChanged() {
    _layoutValid = false;
    appearanceChanged();
    if (_autoSize == TextFieldAutoSize::None) return;
    // An auto-sized box moves with its anchor, so the layout cannot wait.
    double oldW = _boxW;
    ensureLayout();
    double shift = 0;
    // Keeps the anchor in place: when the box shrinks from 100 to 60 at scale 1, a centred field
    // moves right by 20 and a right-aligned one by 40. With word wrap the layout leaves the width
    // alone, so nothing moves.
    if (!_wordWrap && _autoSize == TextFieldAutoSize::Center) shift = (oldW - _boxW) / 2;
    if (!_wordWrap && _autoSize == TextFieldAutoSize::Right) shift = oldW - _boxW;
    if (shift != 0) setX(x() + shift * scaleX());
}

void TextField::ensureLayout() const {
    if (!_layoutValid) doLayout();
}

// One star for each character, breaks kept, so positions in the shown text match _text and
// _formats.
QString TextField::shownText() const {
    if (!_password) return _text;
    QString s = _text;
    for (auto& c : s)
        if (c != u'\n') c = u'*';
    return s;
}

// Works in two passes. The first breaks each paragraph into lines and measures them; the second
// places the lines, which has to wait because an auto-sized box gets its width from the widest
// line.
void TextField::doLayout() const {
    ++g_layouts;
    // Set before the work, so a getter that calls ensureLayout on the way does not start the
    // layout again.
    _layoutValid = true;
    _layouts.clear();
    _pens.clear();
    _lines.clear();
    const QString shown = shownText();
    const int n = int(shown.size());
    _textW = 0;
    struct ParaInfo {
        TextFormat format;
    };
    std::vector<ParaInfo> paras;
    int pStart = 0;
    // Runs at least once, so an empty text has a paragraph too, and "ab\n" has two. The empty last
    // one has no character of its own and borrows the format of the break before it.
    for (int p = 0;; ++p) {
        int pEnd = int(shown.indexOf(u'\n', pStart));
        if (pEnd < 0) pEnd = n;
        const TextFormat& pf = pStart < n   ? _formats[pStart]
                               : pStart > 0 ? _formats[pStart - 1]
                                            : _defaultFormat;
        paras.push_back({pf});
        auto layout = std::make_unique<QTextLayout>(shown.mid(pStart, pEnd - pStart), pf.qfont());
        // A paragraph in one format is drawn in the layout's font with the
        // painter's pen: its formats would cost a fifth of the layout.
        _pens.push_back(QColor(QRgb(pf.color.value_or(0) & 0xFFFFFF)));
        if (std::any_of(_formats.begin() + pStart, _formats.begin() + pEnd,
                        [&](const TextFormat& f) { return !(f == pf); })) {
            QList<QTextLayout::FormatRange> ranges;
            for (int i = pStart; i < pEnd;) {
                int j = i + 1;
                while (j < pEnd && _formats[j] == _formats[i]) ++j;
                QTextCharFormat cf;
                cf.setFont(_formats[i].qfont());
                cf.setForeground(QColor(QRgb(_formats[i].color.value_or(0) & 0xFFFFFF)));
                // Ranges count from the paragraph's start, not the text's.
                ranges.append({i - pStart, j - i, cf});
                i = j;
            }
            layout->setFormats(ranges);
        }
        QTextOption option;
        option.setWrapMode(_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
        // Wrapped lines but the paragraph's last are stretched to the width.
        if (_wordWrap && pf.align == TextFormatAlign::Justify)
            option.setAlignment(Qt::AlignJustify);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        double left = pf.leftMargin.value_or(0), right = pf.rightMargin.value_or(0);
        double indent = pf.indent.value_or(0);
        double avail = _boxW - 2 * kGutter - left - right;
        layout->beginLayout();
        for (bool first = true;; first = false) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            // Without wrapping the line gets a width it is not expected to fill. With it, the
            // indent narrows the first line only, and margins wider than the box still leave a
            // width of 1.
            line.setLineWidth(_wordWrap ? std::max(1.0, avail - (first ? indent : 0)) : 1e6);
            double lead = first ? indent : 0;
            // The start counts from the beginning of the whole text, so it can index _text
            // directly. x holds only the indent for now and y is 0; the second pass sets both.
            _lines.push_back(Line{p, pStart + line.textStart(), line.textLength(), lead, 0,
                                  line.naturalTextWidth(), line.height(), line.ascent()});
            _textW = std::max(_textW, line.naturalTextWidth() + left + lead + right);
        }
        layout->endLayout();
        _layouts.push_back(std::move(layout));
        if (pEnd >= n) break;
        pStart = pEnd + 1;
    }
    _textH = 0;
    _inked = QRectF();
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        _textH += _lines[i].height;
        // Leading lies between lines, not after the last: three lines of 15 with a leading of 2
        // make 49.
        if (i + 1 < _lines.size()) _textH += paras[_lines[i].paragraph].format.leading.value_or(0);
    }
    if (_autoSize != TextFieldAutoSize::None) {
        _boxH = _textH + 2 * kGutter;
        if (!_wordWrap) _boxW = _textW + 2 * kGutter;
    }
    // The text may have become narrower than the old scroll position allows.
    _scrollH = std::clamp(_scrollH, 0.0, maxScrollH());
    // Place the lines now that the box is known.
    double y = kGutter;
    // _lines is one flat list over all paragraphs; this counts the lines seen in each, to find the
    // matching line in its own layout.
    std::vector<int> lineInLayout(_layouts.size(), 0);
    for (auto& l : _lines) {
        const TextFormat& pf = paras[l.paragraph].format;
        double left = pf.leftMargin.value_or(0), right = pf.rightMargin.value_or(0);
        // Free space beside the line: 40 left over moves a centred line by 20 and a right-aligned
        // one by 40. Never negative, so a line too wide for the box starts at its left margin.
        double room = std::max(0.0, _boxW - 2 * kGutter - left - right - l.x - l.width);
        double factor = 0;
        if (pf.align == TextFormatAlign::Center) factor = 0.5;
        if (pf.align == TextFormatAlign::Right) factor = 1;
        l.x = kGutter + left + l.x + room * factor;
        l.y = y;
        QTextLine line = _layouts[l.paragraph]->lineAt(lineInLayout[l.paragraph]++);
        line.setPosition(QPointF(l.x, l.y));
        y += l.height + pf.leading.value_or(0);
        // Justified lines stretch past their natural width.
        if (_wordWrap && pf.align == TextFormatAlign::Justify) {
            _inked = QRectF(0, 0, _boxW, _boxH);
        } else if (_inked.width() < _boxW) {
            // Glyphs reach past their advances (italics, bearings) by well
            // under a line's height.
            const double pad = l.height;
            _inked |= QRectF(l.x - pad, l.y - pad / 2, l.width + 2 * pad, l.height + pad);
        }
    }
    _inked &= QRectF(0, 0, _boxW, _boxH);
}

bool TextField::truncateToWidth(std::optional<double> width) {
    // Measured once, before the first cut, because an auto-sized box shrinks along with the text.
    const double room = width.value_or(boxWidth()) - 2 * kGutter;
    if (textWidth() <= room) return false;
    const QString full = _text;
    const std::vector<TextFormat> formats = _formats;
    // The ellipsis in the format of the first character it stands for.
    const auto cutAt = [&](int n) {
        // Spaces before the ellipsis are dropped: a cut of "to be or" at 6 keeps "to be".
        QString kept = full.left(n);
        while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
        const int k = int(kept.size());
        _text = kept + QChar(0x2026);
        _formats.assign(formats.begin(), formats.begin() + k);
        _formats.push_back(k < int(formats.size()) ? formats[k] : _defaultFormat);
        textChanged();
    };
    // The longest start that fits, by halving: widths grow with the start.
    int fits = 0, tooLong = int(full.size());
    while (tooLong - fits > 1) {
        const int mid = (fits + tooLong) / 2;
        cutAt(mid);
        (textWidth() <= room ? fits : tooLong) = mid;
    }
    // The last try may have been one that was too long, so the result is cut again.
    cutAt(fits);
    return true;
}

double TextField::textWidth() const {
    ensureLayout();
    return _textW;
}

double TextField::textHeight() const {
    ensureLayout();
    return _textH;
}

int TextField::numLines() const {
    ensureLayout();
    return int(_lines.size());
}

QString TextField::getLineText(int line) const {
    ensureLayout();
    if (line < 0 || line >= int(_lines.size())) return {};
    // The break that ends a paragraph is in no line, so it is not returned.
    return _text.mid(_lines[line].start, _lines[line].length);
}

QRectF TextField::getCharBoundaries(int index) const {
    const QRectF box = charBox(index);
    return box.isNull() ? box : box.translated(-_scrollH, 0);
}

// In layout coordinates, before scrolling; getCharBoundaries takes the scroll off. A break or an
// index outside the text has no box.
QRectF TextField::charBox(int index) const {
    ensureLayout();
    if (index < 0 || index >= length() || _text.at(index) == u'\n') return {};
    std::vector<int> lineInLayout(_layouts.size(), 0);
    for (const auto& l : _lines) {
        int k = lineInLayout[l.paragraph]++;
        if (index < l.start || index >= l.start + l.length) continue;
        QTextLine line = _layouts[l.paragraph]->lineAt(k);
        // One start counts from the whole text, the other from the paragraph: a line at 15 in the
        // text and 5 in its paragraph gives 10, the paragraph's start. cursorToX wants positions
        // within the paragraph.
        int paraStart = l.start - line.textStart();
        double x1 = line.cursorToX(index - paraStart), x2 = line.cursorToX(index + 1 - paraStart);
        // In right-to-left text the trailing edge lies left of the leading one.
        return QRectF(std::min(x1, x2), l.y, std::abs(x2 - x1), l.height);
    }
    return {};
}

int TextField::getCharIndexAtPoint(double x, double y) const {
    ensureLayout();
    // The point comes in as seen, the lines are stored unscrolled. Points in the leading between
    // lines or beside a line give -1.
    x += _scrollH;
    std::vector<int> lineInLayout(_layouts.size(), 0);
    for (const auto& l : _lines) {
        int k = lineInLayout[l.paragraph]++;
        if (y < l.y || y >= l.y + l.height || x < l.x || x >= l.x + l.width) continue;
        QTextLine line = _layouts[l.paragraph]->lineAt(k);
        int paraStart = l.start - line.textStart();
        for (int i = l.start; i < l.start + l.length; ++i) {
            double x2 = line.cursorToX(i + 1 - paraStart);
            if (x < x2) return i;
        }
        // Reached when rounding leaves the point just past the last edge. The line has characters
        // here, since one without any has no width and was passed over above.
        return l.start + l.length - 1;
    }
    return -1;
}

QRectF TextField::contentBounds() const {
    ensureLayout();
    return QRectF(0, 0, _boxW, _boxH);
}

QRectF TextField::paintedBounds() const {
    ensureLayout();
    if (_background || _border || _type == TextFieldType::Input) return contentBounds();
    return _inked;
}

void TextField::paintContent(QPainter& painter, const RenderState& state) const {
    // The box and the painted bounds below come from the layout. When the cache does not draw, the
    // text is painted directly, with the visible area given only if it is known; an empty area
    // makes paintText leave Glyphs out.
    ensureLayout();
    // A copy's own painter clips nothing but its image.
    if (!_cache.draw(painter, state, paintedBounds(), _version, [this](QPainter& p) {
            paintText(p, QRect(0, 0, p.device()->width(), p.device()->height()));
        }))
        paintText(painter, !painter.hasClipping()
                               ? QRect(0, 0, painter.device()->width(), painter.device()->height())
                           : state.clipIsVisible ? state.visible
                                                 : QRect());
    // Painted after the text and outside the cached copy, so the caret is no part of that copy.
    paintCaret(painter);
}

void TextField::releaseRenderCaches() const {
    DisplayObject::releaseRenderCaches();
    _cache.clear();
}

void TextField::paintText(QPainter& painter, const QRect& within) const {
    QRectF box(0, 0, _boxW, _boxH);
    if (_background) painter.fillRect(box, QColor(QRgb(_backgroundColor & 0xFFFFFF)));
    if (_border) {
        QPen pen(QColor(QRgb(_borderColor & 0xFFFFFF)), 1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Moved in by half a pixel, so a pen 1 wide lies wholly inside the box: on a width of 100
        // its centre runs from 0.5 to 99.5.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.save();
    // Narrows a clip that is already set instead of replacing it, so text cannot spill past the
    // caller's area.
    painter.setClipRect(box, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const QPointF at(-_scrollH, 0);
    for (std::size_t i = 0; i < _layouts.size(); ++i) {
        if (!within.isEmpty() && Glyphs::draw(painter, *_layouts[i], at, _pens[i], box, within))
            continue;
        // The layout draws itself where Glyphs did not. The pen colours characters without a
        // format range of their own, as in a paragraph of one format.
        painter.setPen(_pens[i]);
        _layouts[i]->draw(&painter, at);
    }
    painter.restore();
}

void TextField::describe(QJsonObject& out) const {
    DisplayObject::describe(out);
    // A password field is described by its stars, not by what was typed.
    out[u"text"_s] = _password ? shownText() : _text;
    if (_type == TextFieldType::Input) out[u"input"_s] = true;
}

}  // namespace platform

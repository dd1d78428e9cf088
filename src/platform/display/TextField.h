#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/paint/RasterCache.h"

#include <QFont>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QTextLayout;

namespace platform {

enum class TextFieldAutoSize { None, Left, Center, Right };
enum class TextFormatAlign { Left, Center, Right, Justify };
enum class TextFieldType { Dynamic, Input };

// The format of a run of text. Unset fields leave what is there (setTextFormat)
// or differ within the range asked about (getTextFormat).
struct TextFormat {
    std::optional<QString> font;  // family; empty: the application's default font
    std::optional<double> size;   // pixels
    std::optional<std::uint32_t> color;
    std::optional<bool> bold, italic, underline;
    // Paragraph fields: they apply to whole paragraphs.
    std::optional<TextFormatAlign> align;
    std::optional<double> leading, leftMargin, rightMargin, indent;
    std::optional<double> letterSpacing;

    TextFormat() = default;
    TextFormat(QString font, double size, std::uint32_t color, bool bold = false,
               bool italic = false)
        : font(std::move(font)), size(size), color(color), bold(bold), italic(italic) {}

    // Takes every field that `other` sets.
    void merge(const TextFormat& other);
    // Keeps only the fields equal in both.
    void intersect(const TextFormat& other);
    bool operator==(const TextFormat&) const = default;
    QFont qfont() const;
};

// Text: plain or an HTML subset (b, i, u, br, p align, font face/size/color),
// formats on ranges, auto size, word wrap. The text is laid out once per change
// and the layout kept for painting and measuring.
class TextField : public DisplayObject {
public:
    TextField();
    ~TextField() override;
    QString typeName() const override { return QStringLiteral("TextField"); }
    bool isInteractive() const override { return true; }
    bool acceptsFocus() const override { return _type == TextFieldType::Input; }

    // Line breaks are "\n" ("\r" and "\r\n" read as one).
    const QString& text() const { return _text; }
    virtual void setText(const QString& text);
    QString htmlText() const;
    virtual void setHtmlText(const QString& html);
    void appendText(const QString& text);
    // Replaces [begin, end) with text in the format of the character at begin.
    virtual void replaceText(int begin, int end, const QString& text);
    int length() const { return int(_text.size()); }

    // The format of text set from now on (setText, appendText).
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    // Applies the fields set in `format` to [begin, end) (-1: the whole text;
    // end -1: begin + 1).
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    std::uint32_t textColor() const;
    void setTextColor(std::uint32_t rgb);

    TextFieldAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextFieldAutoSize mode);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool on);
    // Whether the field takes more than one line of input (Enter); shown text
    // breaks at its line breaks either way.
    bool multiline() const { return _multiline; }
    void setMultiline(bool on) { _multiline = on; }
    bool selectable() const { return _selectable; }
    void setSelectable(bool on) { _selectable = on; }
    TextFieldType type() const { return _type; }
    // An input field takes the focus on a press and edits its text from key
    // events: printable characters the restriction allows (up to maxChars),
    // Backspace, Delete, Left, Right, Home, End, and Enter as a line break when
    // multiline. Each edit dispatches a bubbling "change". A caret shows while it
    // has the focus.
    virtual void setType(TextFieldType type);
    int maxChars() const { return _maxChars; }
    void setMaxChars(int n) { _maxChars = n; }
    // The characters an input field takes (empty: any), as the display platform
    // writes them ("0-9", "A-Za-z ", "^x").
    const QString& restrict() const { return _restrict; }
    void setRestrict(const QString& chars) { _restrict = chars; }
    // Whether the restriction lets `c` be typed.
    static bool restrictAllows(const QString& restrict, QChar c);
    // Where typing goes in (0..length). A single-line input field scrolls its
    // text sideways to keep the caret in view.
    int caretIndex() const { return _caret; }
    void setCaretIndex(int index);
    // How far a single-line input field's text is scrolled to the left, in
    // pixels: 0 while the text fits its box.
    double scrollH() const;
    // Where the caret stands, in the field's space (scroll included): a line's
    // height, no width.
    QRectF caretBounds() const;
    bool hasFocus() const;
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool on);

    bool border() const { return _border; }
    void setBorder(bool on);
    std::uint32_t borderColor() const { return _borderColor; }
    void setBorderColor(std::uint32_t rgb);
    bool background() const { return _background; }
    void setBackground(bool on);
    std::uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(std::uint32_t rgb);

    // Ends the text with "…" where it would run past `width` (the box with its
    // gutters; the field's own box when not given): the longest start that
    // fits with it stays, in its formats. For one line of a row; true when it cut.
    bool truncateToWidth(std::optional<double> width = std::nullopt);

    // Size of the laid out text (without the 2-pixel gutter).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    QString getLineText(int line) const;
    // The box of one character in the field's space, scroll included (empty
    // when not shown).
    QRectF getCharBoundaries(int index) const;
    // The character under a point of the field's space, or -1.
    int getCharIndexAtPoint(double x, double y) const;
    // Number of layouts done in this process (tests check laziness with it).
    static std::int64_t layoutCount();

    // Width and height set the box; with auto size the box follows the text.
    void setWidth(double w) override;
    void setHeight(double h) override;
    double boxWidth() const;
    double boxHeight() const;

    QRectF contentBounds() const override;
    // The lines' box, with room for glyphs reaching past their advances;
    // the whole box where a background, a border or a caret covers it.
    QRectF paintedBounds() const override;
    void paintContent(QPainter& painter, const RenderState& state) const override;
    void releaseRenderCaches() const override;

    static constexpr double kGutter = 2;

protected:
    void paintCaret(QPainter& painter) const;
    void onKeyDown(class KeyboardEvent& e);
    void describe(QJsonObject& out) const override;
    // The layout is stale; called by every change of text, format or box.
    void textChanged();

private:
    struct Line {
        int paragraph;
        int start;   // in _text
        int length;  // without the line break
        double x, y, width, height, ascent;
    };
    void ensureLayout() const;
    // Whether the text scrolls sideways: a single-line input field of a fixed box.
    bool scrolls() const;
    double maxScrollH() const;
    void keepCaretInView();
    // charBox and caretBox are in the text's own space, before the scroll.
    QRectF charBox(int index) const;
    QRectF caretBox() const;
    // `within`: the device pixels the painter's clips leave, exactly (empty
    // when not known).
    void paintText(QPainter& painter, const QRect& within) const;
    // Something drawn changed without a new layout (colours, border).
    void appearanceChanged();
    void doLayout() const;
    std::pair<int, int> paragraphRange(int index) const;
    std::pair<int, int> formatRange(int begin, int end) const;
    QString shownText() const;

    QString _text;
    std::vector<TextFormat> _formats;  // one fully set format per character
    TextFormat _defaultFormat;
    TextFieldAutoSize _autoSize = TextFieldAutoSize::None;
    TextFieldType _type = TextFieldType::Dynamic;
    bool _wordWrap = false, _multiline = false, _selectable = true, _password = false;
    bool _border = false, _background = false;
    std::uint32_t _borderColor = 0x000000, _backgroundColor = 0xFFFFFF;
    int _maxChars = 0;
    QString _restrict;
    int _caret = 0;
    mutable double _scrollH = 0;
    mutable double _boxW = 100, _boxH = 100;

    std::uint64_t _version = 0;
    mutable RasterCache _cache{true};
    mutable bool _layoutValid = false;
    mutable std::vector<std::unique_ptr<QTextLayout>> _layouts;
    mutable std::vector<QColor> _pens;  // each layout's colour where it has no formats
    mutable std::vector<Line> _lines;
    mutable double _textW = 0, _textH = 0;
    mutable QRectF _inked;  // the lines' box, padded (the whole box for justified lines)
    Scope _inputScope;
};

}  // namespace platform

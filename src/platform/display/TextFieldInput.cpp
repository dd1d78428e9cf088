// Editing of input text fields: focus, key events, the caret.
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

// The scan ends with the verdict of the last piece that covers `c`, so a later piece overrides an
// earlier one: with "a-z^m" the range first allows 'm', then the part after the "^" forbids it.
// Characters are compared by their code, so case counts.
bool TextField::restrictAllows(const QString& restrict, QChar c) {
    if (restrict.isEmpty()) return true;
    // Characters and ranges ("a-z") allow; after a "^" they forbid, until the next
    // "^". "\" takes the next character as it is. A restriction that starts by
    // forbidding allows everything else.
    bool allowing = true;
    bool allowed = restrict.front() == u'^';
    for (int i = 0; i < restrict.size(); ++i) {
        QChar ch = restrict[i];
        if (ch == u'^') {
            allowing = !allowing;
            continue;
        }
        if (ch == u'\\' && i + 1 < restrict.size()) ch = restrict[++i];
        QChar last = ch;
        // A range needs a character after the hyphen, so in "a-" the hyphen stands for itself. For
        // "a-z" `i` moves on to the 'z', and the loop's own step then leaves the range behind.
        if (i + 2 < restrict.size()&& restrict[i + 1] == u'-') {
            int j = i + 2;
            if (restrict[j] == u'\\' && j + 1 < restrict.size()) ++j;
            last = restrict[j];
            i = j;
        }
        if (c >= ch && c <= last) allowed = allowing;
    }
    return allowed;
}

void TextField::setType(TextFieldType type) {
    _type = type;
    // Each call starts from an empty scope, so that setting Input twice leaves one set of
    // listeners, and a field turned back to Dynamic stops reacting to keys and presses.
    _inputScope.clear();
    if (type != TextFieldType::Input) return;
    on<KeyboardEvent>(_inputScope, KeyboardEvent::KEY_DOWN,
                      [this](KeyboardEvent& e) { onKeyDown(e); });
    on<MouseEvent>(_inputScope, MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) {
        int at = getCharIndexAtPoint(e.localX(), e.localY());
        // A press that hits no character puts the caret at the end of the text.
        setCaretIndex(at < 0 ? length() : at);
    });
    // The caret is painted only while the field has the focus, so gaining and losing it both need
    // a repaint.
    auto repaint = [this](Event&) { invalidate(); };
    addEventListener(_inputScope, FocusEvent::FOCUS_IN, repaint);
    addEventListener(_inputScope, FocusEvent::FOCUS_OUT, repaint);
}

void TextField::setCaretIndex(int index) {
    // Callers pass positions past either end (Left at 0 asks for -1), so this clamp is what stops
    // the caret at the text's ends.
    _caret = std::clamp(index, 0, length());
    keepCaretInView();
    if (hasFocus()) invalidate();
}

bool TextField::scrolls() const {
    return _type == TextFieldType::Input && !_multiline && !_wordWrap &&
           _autoSize == TextFieldAutoSize::None;
}

double TextField::maxScrollH() const {
    // The text's end stands at the box's right edge, inside the gutter.
    return scrolls() ? std::max(0.0, _textW + 2 * kGutter - _boxW) : 0.0;
}

double TextField::scrollH() const {
    ensureLayout();
    return _scrollH;
}

void TextField::keepCaretInView() {
    if (!scrolls()) return;
    ensureLayout();
    const double x = caretBox().left();
    double scroll = _scrollH;
    // As little as keeps the caret a quarter of the box from either edge, so
    // that the text around it shows; never past the text's ends.
    const double margin = _boxW / 4;
    // In a box of 100 the caret is kept between 27 and 73. A caret at 90 with no scroll asks for a
    // scroll of 17; one at 60 with a scroll of 50 stands at 10, so the scroll goes back to 33. The
    // clamp comes last and wins over the margin, which lets the caret come closer to the edge at
    // either end of the text.
    if (x - scroll > _boxW - kGutter - margin) scroll = x - (_boxW - kGutter - margin);
    if (x - scroll < kGutter + margin) scroll = x - kGutter - margin;
    scroll = std::clamp(scroll, 0.0, maxScrollH());
    if (scroll == _scrollH) return;
    _scrollH = scroll;
    appearanceChanged();
}

QRectF TextField::caretBounds() const {
    return caretBox().translated(-scrollH(), 0);
}

QRectF TextField::caretBox() const {
    const double size = _defaultFormat.size.value_or(12);
    const int caret = std::clamp(_caret, 0, length());
    QRectF at;
    if (caret < length())
        at = charBox(caret);
    else if (length() > 0) {
        QRectF last = charBox(length() - 1);
        if (_text.back() != u'\n') at = QRectF(last.right(), last.top(), 0, last.height());
    }
    // An empty text has no character to measure, so the place comes from the default format's
    // alignment and the height from its size: 12 gives 14.4.
    if (at.isNull() || at.height() <= 0) {
        double x = kGutter;
        if (_defaultFormat.align == TextFormatAlign::Center) x = boxWidth() / 2;
        if (_defaultFormat.align == TextFormatAlign::Right) x = boxWidth() - kGutter;
        at = QRectF(x, kGutter, 0, size * 1.2);
    }
    return QRectF(at.left(), at.top(), 0, at.height());
}

bool TextField::hasFocus() const {
    Stage* s = stage();
    return s && s->focus() == this;
}

void TextField::onKeyDown(KeyboardEvent& e) {
    if (e.target() != this) return;
    // The index is used below to cut the text, so it must first fit the length the text has now.
    _caret = std::clamp(_caret, 0, length());
    auto edited = [this] {
        Event change(DisplayEvent::CHANGE, true);
        dispatchEvent(change);
    };
    unsigned code = e.charCode();
    // Code 127 is left out although it is above 32, so that it goes to the key code switch and is
    // not typed.
    bool printable = code >= 32 && code != 127;
    if (!printable) {
        // Editing keys by key code; their char codes are control codes or none.
        switch (e.keyCode()) {
            case Keyboard::BACKSPACE:
                if (_caret > 0) {
                    replaceText(_caret - 1, _caret, QString());
                    // The caret is set after the text has changed, because setCaretIndex() clamps
                    // to the current length and scrolls by the current layout.
                    setCaretIndex(_caret - 1);
                    edited();
                }
                return;
            case Keyboard::DELETE_KEY:
                if (_caret < length()) {
                    replaceText(_caret, _caret + 1, QString());
                    // The index stays the same, but a shorter text may allow less scroll, which
                    // this call brings back into range.
                    setCaretIndex(_caret);
                    edited();
                }
                return;
            case Keyboard::LEFT:
                setCaretIndex(_caret - 1);
                return;
            case Keyboard::RIGHT:
                setCaretIndex(_caret + 1);
                return;
            case Keyboard::HOME:
                setCaretIndex(0);
                return;
            case Keyboard::END:
                setCaretIndex(length());
                return;
            default:
                break;
        }
    }
    // Tested after the switch, so the editing keys still work with Ctrl or Alt held, while
    // characters and Enter type nothing.
    if (e.ctrlKey() || e.altKey()) return;
    QString typed;
    if (code == Keyboard::ENTER) {
        if (!_multiline) return;  // Enter reaches the listeners, it types nothing
        typed = u"\n"_s;
    } else if (!printable) {
        return;
    } else {
        QChar c{char16_t(code)};
        if (!restrictAllows(_restrict, c)) return;
        typed = c;
    }
    // A limit of 0 means none. setMaxChars() does not shorten the text, so the length may already
    // be past the limit.
    if (_maxChars > 0 && length() >= _maxChars) return;
    replaceText(_caret, _caret, typed);
    // The text is one longer by now: typing at the end of "abc" asks for 4, which the clamp lets
    // through. The change event goes out last, so its listeners find both text and caret up to
    // date.
    setCaretIndex(_caret + 1);
    edited();
}

void TextField::paintCaret(QPainter& painter) const {
    if (_type != TextFieldType::Input || !hasFocus()) return;
    const QRectF at = caretBounds();
    painter.save();
    QColor colour(QRgb(_defaultFormat.color.value_or(0) & 0xFFFFFF));
    painter.fillRect(QRectF(at.left(), at.top(), 1.5, at.height()), colour);
    painter.restore();
}

}  // namespace platform

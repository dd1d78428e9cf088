/*
 * Checks what an input TextField accepts and how its caret, deletion, sideways scrolling and caret
 * drawing behave. Apart from the restriction table, the tests work through a Stage: a press or
 * setFocus gives a field the focus, and typeText and keyDown then reach it as key events. The
 * fixture places the field at (100, 100) with size 300 by 30 and counts its change events. Two
 * tests paint the field into an image and look for the caret among the pixels.
 */
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/render/Renderer.h"
#include "support/ContextFixture.h"

#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

using platform::Keyboard;
using platform::KeyboardEvent;
using platform::TextField;
using platform::TextFieldType;

namespace {

TEST(TextRestrictTest, AllowedCharacters) {
    struct Case {
        // A pattern lists characters and ranges; "^" turns what follows into exclusions, and a
        // backslash takes the next character literally. So "a-z^m-n" allows "l" but not "m" or
        // "n", and a pattern starting with "^" allows whatever it doesn't name. The last pattern
        // reads \^\- once C++ has resolved its own escapes: it allows "^" and "-", but not the
        // backslash itself.
        const char* restrict;
        const char* allowed;
        const char* refused;
    } cases[] = {
        {"", "aZ9-/ ", ""},
        {"0-9", "0459", "a-. x"},
        {"0-9a-z./:", "0az./:", "AZ-_ "},  // the server fields of the set-up form
        {"a-zA-Z", "azAZ", "09 -"},        // the hub name
        {"^x", "abyz1", "x"},
        {"a-z^m-n", "alz", "mnA"},
        {"\\^\\-", "^-", "a\\"},
    };
    for (const auto& c : cases) {
        for (QChar ch : QString(c.allowed))
            EXPECT_TRUE(TextField::restrictAllows(c.restrict, ch))
                << c.restrict << " " << ch.toLatin1();
        for (QChar ch : QString(c.refused))
            EXPECT_FALSE(TextField::restrictAllows(c.restrict, ch))
                << c.restrict << " " << ch.toLatin1();
    }
}

class TextInputTest : public testsupport::ContextTest {
protected:
    TextInputTest() {
        field = std::make_shared<TextField>();
        field->setType(TextFieldType::Input);
        field->setWidth(300);
        field->setHeight(30);
        field->setPosition(100, 100);
        // Counts changes for the whole test. The listener captures the fixture, which owns both
        // the field and the stage and so is still there when it runs.
        field->on<platform::Event>(platform::DisplayEvent::CHANGE,
                                   [this](platform::Event&) { ++changes; });
        stage.addChild(field);
    }
    void focus() {
        // (150, 110) lies inside the box, which covers x 100 to 400 and y 100 to 130. Pressing it
        // also places the caret, at index 0 as long as the field is empty.
        stage.pointerDown({150, 110});
        stage.pointerUp({150, 110});
    }
    platform::Stage stage;
    std::shared_ptr<TextField> field;
    int changes = 0;
};

TEST_F(TextInputTest, TypingNeedsTheFocusThatAPressGives) {
    stage.typeText("lost");
    EXPECT_EQ(field->text(), "");
    focus();
    EXPECT_EQ(stage.focus(), field.get());
    EXPECT_TRUE(field->hasFocus());
    stage.typeText("RuzedazOzi");
    EXPECT_EQ(field->text(), "RuzedazOzi");
    // Each accepted character is a change of its own, even when typeText gets them all in one
    // call.
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(field->caretIndex(), 10);
}

TEST_F(TextInputTest, RestrictionAndNoLengthLimitUnlessSet) {
    field->setRestrict("0-9");
    focus();
    stage.typeText("12a-3 4");
    // The letter, the dash and the space are dropped one by one; the digits around them still go
    // in.
    EXPECT_EQ(field->text(), "1234");
    stage.typeText(QString(200, u'7'));
    // The 4 digits already there plus 200 typed ones.
    EXPECT_EQ(field->length(), 204) << "no limit by default";
    field->setText("");
    field->setRestrict("0-9a-z./:");
    stage.typeText("https://Dev.Korvel-1.ch");
    // The capitals "D" and "K" and the dash are outside the allowed set and are left out, while
    // ":", "/" and "." are named in it.
    EXPECT_EQ(field->text(), "https://ev.orvel1.ch") << "punctuation types, it does not edit";
    field->setText("");
    field->setMaxChars(3);
    stage.typeText("98765");
    // Characters beyond the third are refused, so the first ones typed stay.
    EXPECT_EQ(field->text(), "987");
}

TEST_F(TextInputTest, EnterIsCharCode13AndTypesNothingOnOneLine) {
    unsigned seen = 0;
    stage.on<KeyboardEvent>(KeyboardEvent::KEY_DOWN,
                            [&](KeyboardEvent& e) { seen = e.charCode(); });
    focus();
    stage.typeText("ab");
    stage.keyDown(13, Keyboard::ENTER);
    EXPECT_EQ(seen, 13u) << "the key event bubbles up from the field";
    // The key event is sent all the same, but a single-line field inserts nothing for it; with
    // multiline on, the same key adds a line break.
    EXPECT_EQ(field->text(), "ab");
    field->setMultiline(true);
    stage.keyDown(13, Keyboard::ENTER);
    EXPECT_EQ(field->text(), "ab\n");
}

TEST_F(TextInputTest, CaretKeysAndDeletion) {
    focus();
    stage.typeText("kiosk");
    stage.keyDown(0, Keyboard::HOME);
    stage.keyDown(0, Keyboard::DELETE_KEY);
    // Home puts the caret at 0, and Delete removes the character after it, the "k".
    EXPECT_EQ(field->text(), "iosk");
    stage.keyDown(0, Keyboard::RIGHT);
    stage.keyDown(0, Keyboard::RIGHT);
    stage.typeText("-");
    // Two steps right put the caret at 2, between "io" and "sk", and typing moves it to 3.
    EXPECT_EQ(field->text(), "io-sk");
    stage.keyDown(8, Keyboard::BACKSPACE);
    stage.keyDown(8, Keyboard::BACKSPACE);
    // The two presses take the "-" and then the "o", leaving the caret at 1.
    EXPECT_EQ(field->text(), "isk");
    stage.keyDown(0, Keyboard::END);
    stage.keyDown(0, Keyboard::LEFT);
    stage.keyDown(8, Keyboard::BACKSPACE);
    // End is 3 and Left makes it 2, so Backspace removes the "s" and not the last letter.
    EXPECT_EQ(field->text(), "ik");
    stage.keyDown(0, Keyboard::HOME);
    stage.keyDown(8, Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "ik") << "nothing before the caret";
}

// A single-line field scrolls its text sideways as any such field does: the
// caret stays in view while typing and moving, with the text around it shown.
TEST_F(TextInputTest, TypingPastTheWidthScrollsTheTextAndKeepsTheCaretInside) {
    // Run after each step below: the caret must lie within the box, and the characters beside it
    // must be in view, so the field may not scroll just far enough for the bare caret.
    const auto expectCaretInside = [&] {
        const QRectF caret = field->caretBounds();
        EXPECT_GE(caret.left(), 0);
        EXPECT_LE(caret.left() + 1.5, field->boxWidth()) << "the caret is drawn 1.5 px wide";
        // The characters on both sides of it show, inside the box.
        for (int at : {field->caretIndex() - 1, field->caretIndex()}) {
            // At either end of the text the caret has a character on one side only.
            if (at < 0 || at >= field->length()) continue;
            const QRectF around = field->getCharBoundaries(at);
            EXPECT_GE(around.left(), -0.5) << at;
            EXPECT_LE(around.right(), field->boxWidth() + 0.5) << at;
        }
    };
    focus();
    QString typed;
    for (int i = 0; i < 300; ++i) {
        const QChar c = QChar(u'a' + i % 26);
        typed += c;
        stage.typeText(QString(c));
        SCOPED_TRACE(i);
        expectCaretInside();
    }
    EXPECT_EQ(field->text(), typed);
    EXPECT_GT(field->scrollH(), 1000);
    // The end of the text stands at the right edge: nothing blank after it.
    EXPECT_NEAR(field->getCharBoundaries(299).right(), field->boxWidth() - TextField::kGutter, 0.5);

    // A key pressed `times` times, the caret in view after each.
    const auto press = [&](unsigned key, int times) {
        for (int i = 0; i < times; ++i) {
            stage.keyDown(0, key);
            expectCaretInside();
        }
    };
    // The steps run in order and each starts from the state the one before left behind, so they
    // can't be reordered. step and check are separate so that the caret is tested between them.
    const struct {
        const char* name;
        std::function<void()> step;
        std::function<void()> check;
    } steps[] = {
        {"Left through the whole text", [&] { press(Keyboard::LEFT, 300); },
         [&] { EXPECT_EQ(field->scrollH(), 0); }},
        {"Right back to the end", [&] { press(Keyboard::RIGHT, 300); },
         [&] { EXPECT_EQ(field->caretIndex(), 300); }},
        {"Home", [&] { stage.keyDown(0, Keyboard::HOME); },
         [&] {
             EXPECT_EQ(field->scrollH(), 0);
             EXPECT_NEAR(field->caretBounds().left(), TextField::kGutter, 0.5);
         }},
        {"End", [&] { stage.keyDown(0, Keyboard::END); },
         [&] {
             EXPECT_NEAR(field->caretBounds().left(), field->boxWidth() - TextField::kGutter, 0.5);
         }},
        {"Backspace shows more of the text before the caret",
         [&] {
             const double before = field->scrollH();
             for (int i = 0; i < 40; ++i) stage.keyDown(8, Keyboard::BACKSPACE);
             EXPECT_LT(field->scrollH(), before);
         },
         [&] {
             // 300 characters less 40. The scroll position falls as the text shrinks, so the caret
             // stays at the right edge and earlier text comes into view.
             EXPECT_EQ(field->length(), 260);
             EXPECT_NEAR(field->caretBounds().left(), field->boxWidth() - TextField::kGutter, 0.5);
         }},
        {"Backspace until the text fits again",
         [&] {
             // Leaves 260 - 250 = 10 characters, which fit in the box, so the scroll must return
             // to 0.
             for (int i = 0; i < 250; ++i) stage.keyDown(8, Keyboard::BACKSPACE);
         },
         [&] { EXPECT_EQ(field->scrollH(), 0); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        expectCaretInside();
        s.check();
    }
}

// The caret is drawn where caretBounds puts it, also when the text is scrolled.
TEST_F(TextInputTest, TheScrolledCaretIsDrawnAtTheFieldsRightEdge) {
    focus();
    stage.typeText(QString(120, u'w'));
    QImage img(500, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    platform::Renderer::paintObject(p, *field, QTransform());
    p.end();
    // caretBounds is relative to the field, and the field is painted at x 100, so the two add up
    // to the image column. For a caret at the right margin that is about 100 + 300 - 2 = 398.
    const int x = 100 + int(field->caretBounds().left());
    EXPECT_GT(x, 100 + 290);
    int dark = 0;
    for (int y = 100; y < 130; ++y)
        if (qGray(img.pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, 5);
}

TEST_F(TextInputTest, TextSetByCodeKeepsTheCaretInside) {
    focus();
    stage.typeText("abcdef");
    // The caret stood at 6, beyond the new text of length 2. It has to be brought back to the end,
    // so that "z" is inserted after "xy".
    field->setText("xy");
    stage.typeText("z");
    EXPECT_EQ(field->text(), "xyz");
}

TEST_F(TextInputTest, ADynamicFieldTakesNoTyping) {
    auto label = std::make_shared<TextField>();
    label->setText("label");
    stage.addChild(label);
    // Focus is given by code here, so the field's type, and not a lack of focus, is what refuses
    // the typing.
    stage.setFocus(label.get());
    stage.typeText("x");
    EXPECT_EQ(label->text(), "label");
}

TEST_F(TextInputTest, TheCaretIsDrawnOnlyWithTheFocus) {
    auto pixelsAt = [&] {
        QImage img(400, 200, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        platform::Renderer::paintObject(p, *field, QTransform());
        // The painter must be finished before the image's pixels are read.
        p.end();
        int dark = 0;
        // Column 102 is the field's x of 100 plus the margin of 2, where the caret of an empty
        // field stands. With no text in the field, dark pixels there can come from the caret
        // alone.
        for (int y = 100; y < 130; ++y)
            if (qGray(img.pixel(102, y)) < 128) ++dark;
        return dark;
    };
    EXPECT_EQ(pixelsAt(), 0);
    focus();
    EXPECT_GT(pixelsAt(), 5);
}

}  // namespace

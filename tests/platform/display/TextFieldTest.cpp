/*
 * Checks how TextField lays out, formats and draws text, and how it reads and writes its HTML
 * subset. Most tests make a field with the field() helper, change its text, format or size, and
 * read back measures, character boxes or formats; one reads pixels from a rendered Stage. Glyph
 * sizes depend on the font, so measures are compared with each other or with the box edges instead
 * of with fixed text widths. Character ranges run from a first index up to, but not including, an
 * end index.
 */
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/render/Renderer.h"

#include "support/ContextFixture.h"

using namespace platform;

namespace {

class TextFieldTest : public testsupport::ContextTest {
protected:
    // The default format is set before the text, because new text takes the format in force when
    // it is set.
    std::shared_ptr<TextField> field(const QString& text, double size = 20) {
        auto t = std::make_shared<TextField>();
        t->setDefaultTextFormat(TextFormat(QString(), size, 0xFFFFFF));
        t->setText(text);
        return t;
    }
};

TEST_F(TextFieldTest, AutoSizeKeepsItsAnchor) {
    struct Case {
        TextFieldAutoSize mode;
        double anchor;  // 0 left, 0.5 centre, 1 right edge stays put
    } cases[] = {{TextFieldAutoSize::Left, 0},
                 {TextFieldAutoSize::Center, 0.5},
                 {TextFieldAutoSize::Right, 1}};
    for (const auto& c : cases) {
        auto t = field("");
        t->setPosition(100, 10);
        t->setWidth(200);
        // The box starts at x 100 with width 200, so the point that must stay is 100 for Left, 200
        // for Center and 300 for Right. When the text widens the box, x has to shift by the
        // matching share of the growth.
        double anchorBefore = t->x() + c.anchor * t->width();
        t->setAutoSize(c.mode);
        t->setText("A much longer line of text than before");
        // The box is the text plus a margin of 2 on each side.
        EXPECT_NEAR(t->width(), t->textWidth() + 4, 1e-6);
        EXPECT_NEAR(t->height(), t->textHeight() + 4, 1e-6);
        EXPECT_NEAR(t->x() + c.anchor * t->width(), anchorBefore, 1e-6) << int(c.mode);
    }
    auto fixed = field("Short");
    fixed->setWidth(300);
    fixed->setHeight(40);
    EXPECT_DOUBLE_EQ(fixed->width(), 300);  // no auto size: the box stays
    EXPECT_LT(fixed->textWidth(), 300);
}

TEST_F(TextFieldTest, WordWrapBreaksAtWordsWithinTheWidth) {
    auto t = field("one two three four five six seven eight nine ten");
    t->setWidth(120);
    t->setAutoSize(TextFieldAutoSize::Left);
    EXPECT_EQ(t->numLines(), 1);  // no wrap: one line, the box grows
    EXPECT_GT(t->width(), 120);

    t->setWordWrap(true);
    // Set again because the unwrapped line had stretched the box beyond 120.
    t->setWidth(120);
    EXPECT_GT(t->numLines(), 2);
    EXPECT_DOUBLE_EQ(t->width(), 120);  // the width holds, the height follows
    EXPECT_NEAR(t->height(), t->textHeight() + 4, 1e-6);
    for (int i = 0; i < t->numLines(); ++i) {
        // Trimmed because a line broken at a space may keep that space at its end.
        QString line = t->getLineText(i).trimmed();
        EXPECT_FALSE(line.isEmpty());
        // A line ending in "thr" would mean that "three" had been cut in two.
        EXPECT_FALSE(line.contains("tw ") || line.endsWith("thr")) << line.toStdString();
    }
    // The width of 120 less the 2 units of margin on each side leaves 116 for text.
    EXPECT_LE(t->textWidth(), 116 + 1e-6);
    // The average line height, used below to show that the empty third line takes as much room as
    // the others.
    double oneLine = t->textHeight() / t->numLines();

    t->setText("first\nsecond\n\nfourth");  // breaks always count
    EXPECT_EQ(t->numLines(), 4);
    EXPECT_NEAR(t->textHeight(), 4 * oneLine, 1.5);
}

TEST_F(TextFieldTest, HtmlSubsetSetsFormatsOnRanges) {
    auto t = field("");
    t->setHtmlText(
        "Plain <b>bold</b> <i>it</i><br><font face=\"Serif\" size=\"30\" color=\"#FF0000\">red "
        "&amp; big</font><font size=\"+4\">x</font> &lt;ok&gt;");
    // In this text "bold" is 6 to 10, "it" 11 to 13, the line break made by the br tag is 13, "red
    // & big" is 14 to 23 and "x" is 23. The ranges below rest on these positions, counted after
    // tags and entities are resolved.
    EXPECT_EQ(t->text(), "Plain bold it\nred & bigx <ok>");
    EXPECT_EQ(t->getTextFormat(0, 5).bold, false);
    EXPECT_EQ(t->getTextFormat(6, 10).bold, true);
    EXPECT_EQ(t->getTextFormat(11, 13).italic, true);
    TextFormat red = t->getTextFormat(14, 23);
    EXPECT_EQ(red.color, 0xFF0000u);
    EXPECT_EQ(red.size, 30.0);
    EXPECT_EQ(red.font, QString("Serif"));
    EXPECT_EQ(t->getTextFormat(23).size, 24.0);  // +4 on the field's 20
    TextFormat mixed = t->getTextFormat(0, 10);
    // An attribute that varies over the range comes back without a value, while the size, the same
    // throughout, is still reported.
    EXPECT_FALSE(mixed.bold.has_value());  // differs within the range
    EXPECT_EQ(mixed.size, 20.0);
    EXPECT_EQ(t->numLines(), 2);

    // What it writes reads back the same.
    auto copy = field("");
    copy->setHtmlText(t->htmlText());
    EXPECT_EQ(copy->text(), t->text());
    EXPECT_EQ(copy->getTextFormat(14, 23), red);
}

TEST_F(TextFieldTest, BadHtmlKeepsItsText) {
    auto t = field("");
    t->setHtmlText("<unknown>a</unknown> < b &bogus; <b>c");
    // Unknown tags vanish but keep their content, a lone "<" and an unknown entity stay as typed,
    // and the unclosed b tag applies up to the end of the text.
    EXPECT_EQ(t->text(), "a < b &bogus; c");
    EXPECT_EQ(t->getTextFormat(t->length() - 1).bold, true);
}

TEST_F(TextFieldTest, SetTextFormatOnARangeAndParagraphs) {
    auto t = field("Hello world\nnext");
    TextFormat bold;
    bold.bold = true;
    // Characters 6 to 11 are "world"; "Hello" before them must stay as it was.
    t->setTextFormat(bold, 6, 11);
    EXPECT_EQ(t->getTextFormat(6, 11).bold, true);
    EXPECT_EQ(t->getTextFormat(0, 5).bold, false);
    TextFormat centre;
    centre.align = TextFormatAlign::Center;
    // Alignment belongs to whole paragraphs, so formatting one character in the middle also
    // changes index 0. Index 12 is the "n" of "next", in the second paragraph.
    t->setTextFormat(centre, 3, 4);  // touches the first paragraph only
    EXPECT_EQ(t->getTextFormat(0).align, TextFormatAlign::Center);
    EXPECT_EQ(t->getTextFormat(12).align, TextFormatAlign::Left);
    t->setText("new");  // new text takes the default format
    EXPECT_EQ(t->getTextFormat(0, 3).bold, false);
}

TEST_F(TextFieldTest, AlignmentPlacesLinesInTheBox) {
    auto t = field("Hi");
    t->setWidth(300);
    double leftX = t->getCharBoundaries(0).x();
    TextFormat f;
    f.align = TextFormatAlign::Right;
    t->setTextFormat(f);
    QRectF last = t->getCharBoundaries(1);
    // The right edge of the text stops at the margin, 300 - 2 = 298, and the left edge starts at
    // 2.
    EXPECT_NEAR(last.right(), 298, 1.0);
    f.align = TextFormatAlign::Center;
    t->setTextFormat(f);
    double mid = (t->getCharBoundaries(0).left() + t->getCharBoundaries(1).right()) / 2;
    EXPECT_NEAR(mid, 150, 1.0);
    EXPECT_NEAR(leftX, 2, 0.5);
    EXPECT_EQ(t->getCharIndexAtPoint(t->getCharBoundaries(1).center().x(), 10), 1);
    EXPECT_EQ(t->getCharIndexAtPoint(t->getCharBoundaries(0).center().x(), 10), 0);
    // The text is centred around x 150 by now, so x 5 hits no character and gives -1.
    EXPECT_EQ(t->getCharIndexAtPoint(5, 10), -1);
}

TEST_F(TextFieldTest, JustifiedLinesReachTheRightEdgeButTheLast) {
    auto t = field("one two three four five six seven eight nine ten eleven twelve");
    t->setWordWrap(true);
    t->setWidth(200);
    TextFormat f;
    f.align = TextFormatAlign::Justify;
    t->setTextFormat(f);
    ASSERT_GT(t->numLines(), 2);
    // Finds the line's place in the whole text by searching for its words, then returns the right
    // edge of its last visible character. The search works because no word in the sample occurs
    // twice.
    auto lineEnd = [&](int line) {
        QString text = t->getLineText(line);
        int last = int(text.trimmed().size()) - 1;
        int start = t->text().indexOf(text.trimmed());
        return t->getCharBoundaries(start + last).right();
    };
    EXPECT_NEAR(lineEnd(0), 198, 1.5);
    // The last line of a justified paragraph keeps its natural width, well short of the edge at
    // 198.
    EXPECT_LT(lineEnd(t->numLines() - 1), 190);
}

TEST_F(TextFieldTest, LaysOutOncePerChangeNotPerQueryOrFrame) {
    auto stage = std::make_shared<Stage>(200, 100);
    auto t = stage->add(field("Hello"));
    t->setWidth(150);
    (void)t->textWidth();
    // Read after textWidth() has forced the pending layout, so that work is not counted against
    // the loop.
    auto before = TextField::layoutCount();
    for (int i = 0; i < 3; ++i) {
        (void)t->textWidth();
        (void)t->numLines();
        (void)Renderer::renderStage(*stage);
    }
    EXPECT_EQ(TextField::layoutCount(), before);
    t->setText("Other");
    (void)Renderer::renderStage(*stage);
    (void)t->textHeight();
    // Rendering and textHeight() both need the new layout, but share a single pass.
    EXPECT_EQ(TextField::layoutCount(), before + 1);
}

// Each run is drawn in its own colour: a paragraph in one format as well as
// runs and paragraphs in others.
TEST_F(TextFieldTest, TextIsDrawnInItsColour) {
    struct Case {
        const char* name;
        const char* text;
        int blueFrom;  // the first character set in blue; -1: none
        bool below;    // the blue ones lie below the green ones, not beside them
    };
    const Case cases[] = {
        {"one colour", "MMMM", -1, false},
        {"a run in another colour", "MMMM", 2, false},
        {"a paragraph in another colour", "MM\nMM", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto stage = std::make_shared<Stage>(200, 120);
        auto t = stage->add(field(c.text, 40));
        t->setTextColor(0x00FF00);
        t->setAutoSize(TextFieldAutoSize::Left);
        // Starts beyond any pixel, so with no blue run all green is accepted and all blue is an
        // error.
        double edge = 1e9;
        if (c.blueFrom >= 0) {
            TextFormat blue;
            blue.color = 0x0000FF;
            t->setTextFormat(blue, c.blueFrom, t->length());
            // The field is not moved from the stage's origin, so its character boxes serve
            // directly as pixel positions. In "MM\nMM" index 3 is the first letter of the second
            // line, since the break takes index 2.
            const QRectF first = t->getCharBoundaries(c.blueFrom);
            edge = c.below ? first.top() : first.left();
        }
        const QImage img = Renderer::renderStage(*stage);
        int green = 0, blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                // Neither colour contains red, so text still drawn in the helper's white would
                // fail here.
                ASSERT_LE(qRed(p), 100) << x << "," << y;
                const bool beyond = (c.below ? y : x) >= edge;
                // Only nearly pure colours are counted; blended pixels at the glyph edges fall
                // between the thresholds and are skipped.
                if (qGreen(p) > 200 && qBlue(p) < 50) {
                    ++green;
                    EXPECT_FALSE(beyond) << "green at " << x << "," << y;
                }
                if (qBlue(p) > 200 && qGreen(p) < 50) {
                    ++blue;
                    EXPECT_TRUE(beyond) << "blue at " << x << "," << y;
                }
            }
        EXPECT_GT(green, 100);
        // Holds both ways: blue must be present when a blue run was set and absent otherwise.
        EXPECT_EQ(blue > 100, c.blueFrom >= 0) << blue;
    }
}

TEST_F(TextFieldTest, PasswordAndTreeDump) {
    auto t = field("secret");
    t->setDisplayAsPassword(true);
    // The dump shows one star per character, so the password's length is visible but its text is
    // not.
    EXPECT_EQ(t->dumpTree().value("text").toString(), "******");
    t->setDisplayAsPassword(false);
    EXPECT_EQ(t->dumpTree().value("text").toString(), "secret");
    EXPECT_EQ(t->dumpTree().value("type").toString(), "TextField");
}

}  // namespace

/*
 * Checks that Glyphs::draw gives the very pixels QTextLayout::draw gives, and that it declines
 * what it cannot match. The comparisons lay out a single line, paint it by both ways onto copies
 * of one picture and require equal images, so no stored reference is needed and the fonts of the
 * machine do not matter. The Qt side is cut by clips set on the painter, while Glyphs::draw is
 * handed the box and the device rectangle as arguments. Where it must decline, it has to return
 * false and leave the image as it was.
 */
#include "platform/display/paint/Glyphs.h"

#include "platform/display/paint/EmbeddedFonts.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <functional>
#include <memory>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// A name without an embedded font falls back to the application's font. The size is set in pixels,
// so the screen's resolution does not change it.
QFont fontOf(const QString& name, int pixels) {
    QFont f = EmbeddedFonts::font(name).value_or(QGuiApplication::font());
    f.setPixelSize(pixels);
    return f;
}

// One line of `text`, `width` wide, centred as a field centres it.
std::unique_ptr<QTextLayout> lineOf(const QString& text, const QFont& font, double width = 360,
                                    double y = 0) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option(Qt::AlignHCenter);
    layout->setTextOption(option);
    layout->beginLayout();
    // Only one line is made: text that does not fit `width` breaks off and is drawn by neither
    // way.
    QTextLine line = layout->createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    layout->endLayout();
    return layout;
}

// `at` is added after `translate`, and `box` is moved by `translate` too: moved by 10,20, a box
// from 0,0 starts at device pixel 10,20. Only `within` stays put.
struct Draw {
    QPointF translate;
    QPointF at;
    QColor colour;
    QRectF box;
    QRect within;  // device pixels; empty: the whole image
};

void begin(QPainter& p, const Draw& d) {
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                     QPainter::TextAntialiasing);
    p.translate(d.translate);
}

// Drawn by Qt, as a text field draws it, and by Glyphs, onto copies of `under`.
std::pair<QImage, QImage> bothWays(const QTextLayout& layout, const Draw& d, const QImage& under,
                                   bool* drawn = nullptr) {
    QImage theirs = under, ours = under;
    const QRect within = d.within.isEmpty() ? under.rect() : d.within;
    {
        QPainter p(&theirs);
        // Before begin() translates, since `within` is in device pixels and a clip is read through
        // the transform in force when it is set.
        p.setClipRect(within);
        begin(p, d);
        p.setPen(d.colour);
        // Intersected, because the default would replace the clip to `within`.
        p.setClipRect(d.box, Qt::IntersectClip);
        layout.draw(&p, d.at);
    }
    {
        QPainter p(&ours);
        begin(p, d);
        // No clip is set on this painter: draw has to cut by `box` and `within` itself.
        const bool done = Glyphs::draw(p, layout, d.at, d.colour, d.box, within);
        // A caller that passes no flag still notices a refusal: `ours` then stays equal to `under`
        // and differs from the text Qt drew.
        if (drawn) *drawn = done;
    }
    return {theirs, ours};
}

TEST(GlyphsTest, TextTakesThePixelsQtDrawsItWith) {
    ASSERT_TRUE(Glyphs::enabled());
    struct Case {
        const char* name;
        QString font;
        int pixels;
        double letterSpacing;
        Draw draw;
        QImage under;
    };
    const QImage gradient = testsupport::gradientPicture(400, 100, 3);
    QImage clear(400, 100, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    QImage opaque = testsupport::gradientPicture(400, 100, 8, QImage::Format_RGB32);
    const QColor ink(193, 194, 65), faint(255, 255, 255, 140);
    // The place within a pixel comes from both offsets together: a translation of 10.37 and a
    // start of -3.3 put the layout at 7.07.
    auto at = [](QPointF translate, QColor colour, QPointF from = {}, QRect within = {}) {
        return Draw{translate, from, colour, QRectF(0, 0, 380, 90), within};
    };
    const Case cases[] = {
        {"bold, whole pixels", u"MetaOTBold"_s, 24, 0, at({10, 20}, ink), gradient},
        {"bold, moved by fractions", u"MetaOTBold"_s, 24, 0, at({10.37, 20.61}, ink, {-3.3, 0}),
         gradient},
        {"small, translucent ink", u"MetaOTRegular"_s, 9, 0, at({4.9, 7.2}, faint), gradient},
        {"onto clear pixels (a copy)", u"MetaOTRegular"_s, 16, 0, at({2.51, 3.49}, ink), clear},
        {"onto an opaque image", u"ArialRegular"_s, 13, 0, at({6.02, 9.98}, faint), opaque},
        {"spaced letters", u"MetaOTBlack"_s, 30, 1.7, at({1.2, 2.2}, ink), gradient},
        {"the largest size kept", u"MetaOTBold"_s, 63, 0, at({0.25, 0.75}, ink), gradient},
        {"the application's font", QString(), 15, 0, at({7.77, 11.11}, ink), gradient},
        {"cut by the other clips", u"MetaOTBold"_s, 24, 0,
         at({10.4, 20.6}, ink, {}, QRect(95, 22, 120, 15)), gradient},
    };
    const QString text = u"Korvel's Tische: Äpfel, Wasabi & 45% (fi)"_s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font = fontOf(c.font, c.pixels);
        if (c.letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, c.letterSpacing);
        // The first 26 characters end at "Wa", so in this test the "&", the digits and the "(fi)"
        // are drawn in the application's font only.
        const auto layout = lineOf(c.font.isEmpty() ? text : text.left(26), font);
        bool drawn = false;
        const auto [theirs, ours] = bothWays(*layout, c.draw, c.under, &drawn);
        EXPECT_TRUE(drawn);
        EXPECT_EQ(theirs, ours);
    }
}

TEST(GlyphsTest, TheEnginesSystemClipCutsItAsItCutsQt) {
    // A frame's areas are painted through the engine's system clip.
    const QRegion areas = QRegion(40, 0, 90, 60) | QRegion(200, 25, 70, 12);
    const auto layout = lineOf(u"Korvel's Tische: Äpfel 45%"_s, fontOf(u"MetaOTBold"_s, 24));
    const QImage under = testsupport::gradientPicture(400, 100, 4);
    QImage theirs = under, ours = under;
    for (QImage* image : {&theirs, &ours}) {
        QPainter p(image);
        // Set once the painter has begun: that gives the image pixels of its own, and the engine
        // belongs to those.
        p.paintEngine()->setSystemClip(areas);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.translate(10.3, 20.7);
        p.setPen(Qt::white);
        const QRectF box(0, 0, 380, 90);
        if (image == &ours) {
            ASSERT_TRUE(Glyphs::draw(p, *layout, {}, Qt::white, box, image->rect()));
        } else {
            p.setClipRect(box);
            layout->draw(&p, {});
        }
    }
    // Were the areas to miss the text, both images would equal `under` and the comparison below
    // would prove nothing.
    EXPECT_NE(theirs, under);
    EXPECT_EQ(theirs, ours);
}

TEST(GlyphsTest, LeavesToQtWhatItCannotDrawAsQtDoes) {
    struct Case {
        const char* name;
        // An empty function changes nothing, so that a case departs from drawable text in one
        // respect.
        std::function<void(QFont&)> font;
        std::function<void(QPainter&)> painter;
        QRectF box = QRectF(0, 0, 380, 90);
        QPointF at = {};
    };
    // The line is centred on 180, so a box ending at 200.5 cuts through its text. Moved by -200,
    // the layout starts at -189.5 on the device: there the box, from -400, does not cut it, but
    // the device's edge does.
    const Case cases[] = {
        {"scaled", {}, [](QPainter& p) { p.scale(1.5, 1.5); }},
        {"turned", {}, [](QPainter& p) { p.rotate(10); }},
        {"a window onto the device", {}, [](QPainter& p) { p.setWindow(0, 0, 200, 50); }},
        {"faded", {}, [](QPainter& p) { p.setOpacity(0.5); }},
        {"another blend",
         {},
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Plus); }},
        {"without text smoothing",
         {},
         [](QPainter& p) { p.setRenderHint(QPainter::TextAntialiasing, false); }},
        {"underlined", [](QFont& f) { f.setUnderline(true); }, {}},
        {"struck out", [](QFont& f) { f.setStrikeOut(true); }, {}},
        {"drawn as outlines", [](QFont& f) { f.setPixelSize(64); }, {}},
        {"a glyph on the box's edge", {}, {}, QRectF(0, 0, 200.5, 90)},
        {"left of the device", {}, {}, QRectF(-400, 0, 800, 90), QPointF(-200, 0)},
    };
    const QImage under = testsupport::gradientPicture(400, 100, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font = fontOf(u"MetaOTBold"_s, 24);
        if (c.font) c.font(font);
        const auto layout = lineOf(u"Korvel's Tische 45%"_s, font);
        QImage image = under;
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.translate(10.5, 20.25);
        // After the shared hints and translation, so that a case can undo a hint or add to the
        // transform.
        if (c.painter) c.painter(p);
        EXPECT_FALSE(Glyphs::draw(p, *layout, c.at, Qt::white, c.box, image.rect()));
        p.end();
        // A refusal has to come before the first pixel, or Qt's drawing afterwards would blend
        // over a part already drawn.
        EXPECT_EQ(image, under) << "drew something";
    }
    // A layout in formats of its own colours.
    auto layout = lineOf(u"Korvel's"_s, fontOf(u"MetaOTBold"_s, 24));
    // Covers the three letters "Kor", whose red would overrule the one colour handed to draw.
    QTextLayout::FormatRange red{0, 3, {}};
    red.format.setForeground(Qt::red);
    layout->setFormats({red});
    QImage image = under;
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    EXPECT_FALSE(Glyphs::draw(p, *layout, {}, Qt::white, {0, 0, 380, 90}, image.rect()));
}

TEST(GlyphsTest, MoreNewGlyphsThanOneStripHolds) {
    QString text;
    // 94 characters, and 11 more with the accented ones: 105 different ones.
    for (char16_t c = u'!'; c <= u'~'; ++c) text += QChar(c);
    text += u"ÄÖÜäöüßéèàç"_s;
    // No other test here uses size 11, so none has drawn these glyphs at this size before.
    const auto layout = lineOf(text, fontOf(u"MetaOTRegular"_s, 11), 1000);
    const QImage under = testsupport::gradientPicture(1000, 40, 6);
    const Draw d{{0.7, 8.3}, {}, QColor(10, 20, 30), QRectF(0, 0, 1000, 40), {}};
    bool drawn = false;
    const auto [theirs, ours] = bothWays(*layout, d, under, &drawn);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(theirs, ours);
}

TEST(GlyphsTest, ManyLinesAtEveryPlaceOfAPixel) {
    // Every 64th of a pixel across, so that each of the places Qt keeps a
    // glyph at, and the edges between them, are met.
    const QImage under = testsupport::gradientPicture(400, 60, 2);
    const QFont font = fontOf(u"MetaOTBold"_s, 20);
    for (int sixtyFourths = 0; sixtyFourths < 64; ++sixtyFourths) {
        SCOPED_TRACE(sixtyFourths);
        const auto layout = lineOf(u"Wasabi 1% AV"_s, font, 300);
        // Down, the step is half as wide: at 32 the line is moved by 5.5 and 3.25, at 63 by about
        // 5.98 and 3.49.
        const Draw d{{5 + sixtyFourths / 64.0, 3 + sixtyFourths / 128.0},
                     {},
                     Qt::white,
                     QRectF(0, 0, 380, 90),
                     {}};
        const auto [theirs, ours] = bothWays(*layout, d, under);
        ASSERT_EQ(theirs, ours);
    }
}

}  // namespace

/*
 * Builds small scenes on a 200 by 100 stage, has Renderer turn them into a QImage and compares
 * single pixels or whole images with the expected result. Most tests add content through the
 * fixture's stage, render, change one property and render again, so they check both the first
 * direct paint and the reuse of kept copies or layers. What is kept carries over from one
 * renderStage call to the next, which makes the number and order of renders part of each such
 * test. Paint counters show where work was skipped, which pixels alone could not tell. The
 * letterbox test at the end needs no scene and checks only the computed transform.
 */
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/render/Renderer.h"

#include "platform/display/paint/RenderState.h"

#include "support/ContextFixture.h"
#include "support/Pictures.h"

#include <functional>
#include <string>

using namespace platform;

namespace {

class RenderTest : public testsupport::ContextTest {
protected:
    // Pixel positions in the tests are stage positions as long as the output has this same size of
    // 200 by 100; passing another size to renderStage scales them.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);

    // Draws the rectangle at the sprite's own origin and moves the sprite to its place. Rotation
    // and scale therefore act about the rectangle's top left corner at (x, y), which the expected
    // positions in the tests rely on.
    std::shared_ptr<Sprite> rect(std::uint32_t color, double x, double y, double w, double h) {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(color);
        s->graphics().drawRect(0, 0, w, h);
        s->setPosition(x, y);
        return stage->add(s);
    }
    // Drops the alpha byte, so that a pixel compares directly with a 0xRRGGBB colour.
    QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
};

// Children are painted in the order they were added. The red square covers 10..60 and the green
// one 40..90 on both axes, so (50, 50) lies in both and shows which is on top.
TEST_F(RenderTest, PaintsASmallSceneInOrder) {
    stage->setColor(0x102030);
    rect(0xFF0000, 10, 10, 50, 50);
    auto top = rect(0x00FF00, 40, 40, 50, 50);
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0x0000FF);
    circle->graphics().drawCircle(150, 50, 20);
    stage->addChild(circle);

    QImage img = Renderer::renderStage(*stage);
    ASSERT_EQ(img.size(), QSize(200, 100));
    EXPECT_EQ(at(img, 5, 5), 0x102030u);
    EXPECT_EQ(at(img, 20, 20), 0xFF0000u);
    EXPECT_EQ(at(img, 50, 50), 0x00FF00u);  // the later child lies on top
    EXPECT_EQ(at(img, 150, 50), 0x0000FFu);
    // The point is 17 pixels from the centre on both axes, about 24 away in all and so beyond the
    // radius of 20, yet within the box 130..170 by 30..70.
    EXPECT_EQ(at(img, 133, 33), 0x102030u);  // outside the circle, inside its box

    // With the green square hidden, the red one beneath must show at the same point.
    top->setVisible(false);
    img = Renderer::renderStage(*stage);
    EXPECT_EQ(at(img, 50, 50), 0xFF0000u);
}

TEST_F(RenderTest, AlphaTintAndRotation) {
    auto half = rect(0xFFFFFF, 0, 0, 20, 20);
    // White at half alpha over the black stage gives 255 * 0.5, about 128; the tolerance of 2
    // leaves room for rounding.
    half->setAlpha(0.5);
    auto tinted = rect(0xFFFFFF, 30, 0, 20, 20);
    tinted->setTint(0xFF0000);
    // A quarter turn about (100, 50) takes a local point (x, y) to (100 - y, 50 + x). The point
    // (95, 80) is covered only after the turn, and (120, 55) would be covered only without it.
    auto turned = rect(0xFFFFFF, 100, 50, 40, 10);
    turned->setRotation(90);  // now covers x 90..100, y 50..90

    QImage img = Renderer::renderStage(*stage);
    QRgb h = img.pixel(10, 10);
    EXPECT_NEAR(qRed(h), 128, 2);
    EXPECT_EQ(at(img, 40, 10), 0xFF0000u);
    EXPECT_EQ(at(img, 95, 80), 0xFFFFFFu);
    EXPECT_EQ(at(img, 120, 55), 0x000000u);
}

TEST_F(RenderTest, ScrollRectMaskAndScaledOutput) {
    auto clipped = rect(0xFFFFFF, 0, 0, 100, 100);
    // Shows just the 30 by 30 corner of the drawing, so (20, 20) stays white and (50, 50) falls
    // back to the stage colour.
    clipped->setScrollRect(QRectF(0, 0, 30, 30));
    auto masked = rect(0x00FF00, 100, 0, 100, 100);
    auto m = std::make_shared<Shape>();
    // The mask is filled with black, yet the masked sprite shows in its own green: the mask's
    // shape decides what is seen, not its colour.
    m->graphics().beginFill(0);
    // The mask is a child of the stage, so its area is 150..200 by 0..50 in stage coordinates,
    // although the masked sprite itself starts at x 100. Of the sprite's 100 by 100 pixels, that
    // leaves the upper right quarter.
    m->graphics().drawRect(150, 0, 50, 50);
    stage->addChild(m);
    masked->setMask(m);

    QImage img = Renderer::renderStage(*stage);
    EXPECT_EQ(at(img, 20, 20), 0xFFFFFFu);
    EXPECT_EQ(at(img, 50, 50), 0x000000u);
    EXPECT_EQ(at(img, 120, 20), 0x000000u);  // masked away
    EXPECT_EQ(at(img, 170, 20), 0x00FF00u);
    EXPECT_EQ(at(img, 170, 70), 0x000000u);  // the mask itself is not drawn

    // Twice the stage size, so output pixel (40, 40) shows stage point (20, 20), inside the scroll
    // rectangle, and (100, 100) shows (50, 50), outside it. Clipping must scale along with the
    // content.
    QImage big = Renderer::renderStage(*stage, QSize(400, 200));
    EXPECT_EQ(at(big, 40, 40), 0xFFFFFFu);
    EXPECT_EQ(at(big, 100, 100), 0x000000u);
}

TEST_F(RenderTest, DropShadowFallsBelowRight) {
    stage->setColor(0xFFFFFF);
    auto s = rect(0xFF0000, 50, 20, 40, 40);
    DropShadowFilter shadow;
    // Thrown at 45 degrees, a distance of 10 is about 7 pixels each way. The shadow then covers
    // about 57..97 by 27..67, so (95, 65) lies in it but outside the sprite's 50..90 by 20..60.
    shadow.distance = 10;
    // Without blur the shadow has hard edges, so the probed pixels are not mixed with their
    // surroundings.
    shadow.blurX = shadow.blurY = 0;
    s->setFilters({shadow});
    QImage img = Renderer::renderStage(*stage);
    EXPECT_EQ(at(img, 70, 40), 0xFF0000u);
    EXPECT_LT(qRed(img.pixel(95, 65)), 40);  // shadow
    EXPECT_EQ(at(img, 45, 15), 0xFFFFFFu);   // none up and left
}

TEST_F(RenderTest, InnerShadowDarkensTheInsideEdgeOnly) {
    // Both the sprite and the stage differ from a dark shadow: the white sprite has full red to
    // lose, and the pure blue shows whether anything was painted outside.
    stage->setColor(0x0000FF);
    auto s = rect(0xFFFFFF, 50, 20, 40, 40);
    DropShadowFilter shadow;
    shadow.inner = true;
    // At angle 0 the dark band lies along the left edge, from x 50 to 56. The probe at x 52 is
    // inside it and the one at x 80 is well past it.
    shadow.distance = 6;
    shadow.angle = 0;  // the shadow falls from the left edge inwards
    shadow.blurX = shadow.blurY = 0;
    s->setFilters({shadow});
    QImage img = Renderer::renderStage(*stage);
    EXPECT_LT(qRed(img.pixel(52, 40)), 40);  // just inside the left edge
    EXPECT_EQ(at(img, 80, 40), 0xFFFFFFu);   // far from it
    EXPECT_EQ(at(img, 45, 40), 0x0000FFu);   // nothing outside
}

TEST_F(RenderTest, GradientRunsAcrossTheBox) {
    auto s = std::make_shared<Sprite>();
    // The gradient box is as wide as the stage, so brightness rises from 0 to 255 over 200 pixels:
    // about 3 at x 2, 128 at x 100 and 252 at x 197.
    s->graphics().beginGradientFill(GradientType::Linear, {0x000000, 0xFFFFFF}, {1, 1}, {0, 255},
                                    Graphics::createGradientBox(200, 100));
    s->graphics().drawRect(0, 0, 200, 100);
    stage->addChild(s);
    QImage img = Renderer::renderStage(*stage);
    EXPECT_LT(qRed(img.pixel(2, 50)), 10);
    EXPECT_NEAR(qRed(img.pixel(100, 50)), 128, 4);
    EXPECT_GT(qRed(img.pixel(197, 50)), 245);
}

TEST_F(RenderTest, CachedPixelsFollowChangesOfContentAndPlace) {
    auto s = rect(0xFF0000, 10, 10, 20, 20);
    // The first render leaves something to reuse, so the later ones can show whether an outdated
    // copy is drawn after a change.
    QImage img = Renderer::renderStage(*stage);
    EXPECT_EQ(at(img, 15, 15), 0xFF0000u);
    // Only the drawing is replaced, while position and size stay the same. The change of content
    // by itself has to make the old pixels invalid.
    s->graphics().clear();
    s->graphics().beginFill(0x0000FF);
    s->graphics().drawRect(0, 0, 20, 20);
    img = Renderer::renderStage(*stage);
    EXPECT_EQ(at(img, 15, 15), 0x0000FFu);
    // The square now covers x 50.5 to 70.5. Pixel 50 is half covered, so its blue is about 128,
    // while pixel 60 is fully covered and keeps the plain colour.
    s->setX(50.5);  // half a pixel: edges blend as a direct paint would
    img = Renderer::renderStage(*stage);
    EXPECT_EQ(at(img, 15, 15), 0x000000u);
    EXPECT_EQ(at(img, 60, 15), 0x0000FFu);
    EXPECT_NEAR(qBlue(img.pixel(50, 15)), 128, 3);
    // Doubling the scale stretches the square to 50.5..90.5 by 10..50. The point (85, 45) lies
    // outside its former size, so it turns blue only if the new scale is used.
    s->setScale(2);
    img = Renderer::renderStage(*stage);
    EXPECT_EQ(at(img, 85, 45), 0x0000FFu);
}

TEST_F(RenderTest, CachedPixelsMatchADirectPaint) {
    // Fractional position, size and scale leave partly covered pixels along the edges, where a
    // copy placed or rounded differently would show first.
    auto a = rect(0xC1C241, 10.3, 10.7, 33.3, 20);
    a->graphics().lineStyle(2, 0xFFFFFF);
    a->graphics().drawCircle(10, 10, 8);
    a->setScale(1.3);
    auto text = std::make_shared<TextField>();
    text->setDefaultTextFormat(TextFormat(QString(), 18, 0xFFFFFF));
    text->setText("Cached");
    text->setPosition(100.4, 40.6);
    stage->addChild(text);
    QImage direct = Renderer::renderStage(*stage);  // first paint: drawn directly
    QImage cached = Renderer::renderStage(*stage);  // then from the copy
    // Compares whole images, so a single differing edge pixel in the drawing or the text fails the
    // test.
    EXPECT_EQ(direct, cached);
    // New text must replace the copy that the previous render was drawn from.
    text->setText("Changed");
    EXPECT_NE(Renderer::renderStage(*stage), cached);
}

// A copy is made onto clear pixels, where its first fill is written rather
// than blended: every drawing must come out of its copy as painted directly,
// over whatever lies below, whichever of its parts comes first.
TEST_F(RenderTest, TranslucentDrawingsComeOutOfTheirCopiesAsPaintedDirectly) {
    stage->setColor(0x3366AA);
    // The band covers y 30..70, and the shapes start at y 35.7 and are about 50 high. Unturned,
    // they lie partly on the band and partly on the bare stage, so blending is checked over two
    // backgrounds.
    rect(0xF5984E, 0, 30, 200, 40);
    // The name labels a failure; the function draws the case anew into each fresh shape.
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;
    };
    const Case cases[] = {
        {"one translucent fill",
         [](Graphics& g) {
             g.beginFill(0x1E1E1E, 0.96);
             g.drawCircle(30, 30, 25);
         }},
        {"a faint fill",
         [](Graphics& g) {
             g.beginFill(0xFFFFFF, 0.07);
             g.drawRoundRect(0, 0, 70, 50, 14);
         }},
        {"a second fill over the first",
         [](Graphics& g) {
             g.beginFill(0x1E1E1E, 0.6);
             g.drawRect(0, 0, 60, 50);
             g.beginFill(0xC1C241, 0.5);
             g.drawCircle(50, 25, 22);
         }},
        {"a stroke before the fill",
         [](Graphics& g) {
             g.lineStyle(6, 0xFFFFFF, 0.8);
             g.moveTo(0, 0);
             g.lineTo(70, 50);
             // Ends the stroke, so that the circle which follows is filled without an outline and
             // the line is the one stroked part.
             g.lineStyle();
             g.beginFill(0x1E1E1E, 0.7);
             g.drawCircle(35, 25, 24);
         }},
        {"a fill with a stroke round it",
         [](Graphics& g) {
             g.beginFill(0x3C3C3C, 0.9);
             g.lineStyle(3, 0xC1C241, 0.5);
             g.drawRect(2, 2, 66, 46);
         }},
        {"a translucent gradient",
         [](Graphics& g) {
             g.beginGradientFill(GradientType::Linear, {0xFFFFFF, 0x000000}, {0.2, 0.9}, {0, 255},
                                 Graphics::createGradientBox(70, 50));
             g.drawRect(0, 0, 70, 50);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No turn keeps the edges parallel to the pixels but at a fractional offset; the other two
        // angles give slanted edges throughout.
        for (double turn : {0.0, -37.5, 96.0}) {
            SCOPED_TRACE("turned " + std::to_string(turn));
            // A new shape for each angle has no copy yet, so its first render is a direct paint.
            // Reusing one shape would compare two copies.
            auto shape = std::make_shared<Shape>();
            c.draw(shape->graphics());
            shape->setPosition(80.4, 35.7);
            shape->setRotation(turn);
            stage->addChild(shape);
            const QImage direct = Renderer::renderStage(*stage);  // first paint: drawn directly
            // Then from the copy: only the rounding of its blend differs.
            const auto d = testsupport::differenceOf(Renderer::renderStage(*stage), direct);
            EXPECT_LE(d.level, 2) << "at " << d.at.x() << "," << d.at.y();
            // Removed before the next round, otherwise the earlier shapes would lie beneath the
            // next one in both pictures.
            stage->removeChild(shape.get());
        }
    }
}

// Counts how often its content is really painted, so that tests can tell a repaint from a reused
// picture that looks the same.
class CountingShape : public Shape {
public:
    void paintContent(QPainter& painter, const RenderState& state) const override {
        ++paints;
        Shape::paintContent(painter, state);
    }
    // Mutable because paintContent is const and still has to count.
    mutable int paints = 0;
};

TEST_F(RenderTest, ContentOutsideTheVisibleAreaIsNotPainted) {
    auto list = stage->add(std::make_shared<Sprite>());
    // Row i covers y from i * 25 to i * 25 + 20. The window 0..50 therefore meets rows 0 and 1,
    // while row 2 starts exactly at 50 and merely touches it, which does not count as visible.
    list->setScrollRect(QRectF(0, 0, 100, 50));
    std::vector<std::shared_ptr<CountingShape>> rows;
    for (int i = 0; i < 10; ++i) {
        auto row = std::make_shared<CountingShape>();
        row->graphics().beginFill(0xFFFFFF);
        row->graphics().drawRect(0, 0, 100, 20);
        row->setY(i * 25);
        list->addChild(row);
        rows.push_back(row);
    }
    auto offStage = rect(0xFFFFFF, 500, 500, 10, 10);
    (void)Renderer::renderStage(*stage);
    EXPECT_EQ(rows[0]->paints, 1);
    EXPECT_EQ(rows[1]->paints, 1);
    EXPECT_EQ(rows[2]->paints, 0);
    EXPECT_EQ(rows[9]->paints, 0);
    // Scrolls the window to y 200..250, where rows 8 (200..220) and 9 (225..245) lie. Row 0 is now
    // out of sight, so its count must stay at 1.
    list->setScrollRect(QRectF(0, 200, 100, 50));
    QImage img = Renderer::renderStage(*stage);
    EXPECT_EQ(rows[8]->paints, 1);
    EXPECT_EQ(rows[0]->paints, 1);
    EXPECT_EQ(at(img, 10, 10), 0xFFFFFFu);  // row 8 now at the top
}

TEST_F(RenderTest, AStillShadowedSubtreeIsDrawnFromItsLastLayer) {
    auto card = rect(0xFFFFFF, 20, 20, 60, 40);
    // The filter applies to the card together with its child, so both are drawn into one layer,
    // which can be kept between renders.
    card->setFilters({DropShadowFilter{}});
    auto icon = std::make_shared<CountingShape>();
    icon->graphics().beginFill(0xFF0000);
    icon->graphics().drawRect(5, 5, 10, 10);
    card->addChild(icon);
    QImage first = Renderer::renderStage(*stage);
    // Nothing changed, so the second picture must be equal without the icon being painted again.
    EXPECT_EQ(Renderer::renderStage(*stage), first);
    EXPECT_EQ(icon->paints, 1);

    icon->graphics().beginFill(0x00FF00);  // a change deep inside
    // In stage coordinates the new square covers 40..50 by 25..35. Only the child was touched, so
    // the change has to reach the card's layer through the parent.
    icon->graphics().drawRect(20, 5, 10, 10);
    QImage changed = Renderer::renderStage(*stage);
    EXPECT_EQ(icon->paints, 2);
    EXPECT_EQ(at(changed, 45, 30), 0x00FF00u);
    // The green square moves along to x 60..70 and the card to 40..100, with no new paint of the
    // icon.
    card->setX(40);  // moved by whole pixels: the kept layer is exact there
    QImage moved = Renderer::renderStage(*stage);
    EXPECT_EQ(icon->paints, 2);
    EXPECT_EQ(at(moved, 65, 30), 0x00FF00u);
    EXPECT_EQ(at(moved, 42, 50), 0xFFFFFFu);
    EXPECT_EQ(at(moved, 25, 50), 0x000000u);  // its old place is bare
    card->setX(40.5);                         // by a fraction: drawn anew in its new place
    moved = Renderer::renderStage(*stage);
    EXPECT_EQ(icon->paints, 3);
    EXPECT_EQ(at(moved, 66, 30), 0x00FF00u);
    // The count stays at 3, so fading a filtered card costs no repaint of its content.
    card->setAlpha(0.5);  // alpha applies to the kept layer
    (void)Renderer::renderStage(*stage);
    EXPECT_EQ(icon->paints, 3);
}

// The scale is the smaller of the two ratios, and the space left over is split evenly. For 1920 by
// 1000 that is 1.25, from the height, with 1920 - 1600 = 320 left over and 160 on each side. For
// 640 by 800 it is 0.5, from the width, with 400 left over and 200 above and below.
TEST(LetterboxTest, CentresTheDesignScreen) {
    QTransform wide = Renderer::letterbox({1280, 800}, {1920, 1000});
    EXPECT_NEAR(wide.m11(), 1.25, 1e-9);
    EXPECT_NEAR(wide.dx(), (1920 - 1600) / 2.0, 1e-9);
    EXPECT_NEAR(wide.dy(), 0, 1e-9);
    QTransform tall = Renderer::letterbox({1280, 800}, {640, 800});
    EXPECT_NEAR(tall.m11(), 0.5, 1e-9);
    EXPECT_NEAR(tall.dy(), 200, 1e-9);
}

}  // namespace

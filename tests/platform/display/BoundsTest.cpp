/*
 * Checks the geometry of display objects: bounds in different target spaces, sizes, point
 * conversion and hit tests under position, scale, rotation, scroll rectangle and mask. Most tests
 * place simple boxes or circles on a stage and compare against rectangles worked out by hand. The
 * cases share one convention: an object is scaled first, then turned about its own origin, then
 * moved to its position.
 */
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include "support/ContextFixture.h"

#include <cmath>

using namespace platform;

namespace {

class BoundsTest : public testsupport::ContextTest {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();

    // The box starts at the object's own origin, so its top left corner is the point it turns and
    // scales about.
    std::shared_ptr<Sprite> box(double w, double h) {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(0xFFFFFF);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        return s;
    }
};

// Compares with a small tolerance, since sines and cosines leave rounding errors.
void expectRect(const QRectF& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x(), x, 1e-6);
    EXPECT_NEAR(r.y(), y, 1e-6);
    EXPECT_NEAR(r.width(), w, 1e-6);
    EXPECT_NEAR(r.height(), h, 1e-6);
}

TEST_F(BoundsTest, BoundsUnderScaleAndRotation) {
    // For the last case, scaling makes the box 200 x 40; turned by -90 degrees about (100, 50) it
    // runs upwards from y = 50 to -150 and right from x = 100 to 140.
    struct Case {
        double rotation, sx, sy;
        QRectF expected;  // in the stage
    } cases[] = {
        {0, 1, 1, {100, 50, 100, 40}},     {0, 2, 0.5, {100, 50, 200, 20}},
        {90, 1, 1, {60, 50, 40, 100}},     {180, 1, 1, {0, 10, 100, 40}},
        {-90, 2, 1, {100, -150, 40, 200}},
    };
    for (const auto& c : cases) {
        auto s = stage->add(box(100, 40));
        s->setPosition(100, 50);
        s->setRotation(c.rotation);
        s->setScaleX(c.sx);
        s->setScaleY(c.sy);
        SCOPED_TRACE(c.rotation);
        expectRect(s->getBounds(stage.get()), c.expected.x(), c.expected.y(), c.expected.width(),
                   c.expected.height());
        // Width is measured after the rotation: the 100 x 40 box turned by 90 degrees reports 40.
        EXPECT_NEAR(s->width(), c.expected.width(), 1e-6);
        stage->removeChild(s.get());
    }
}

TEST_F(BoundsTest, RotatedBoundsAreTheBoxAroundTheTurnedShape) {
    auto s = stage->add(box(100, 100));
    s->setRotation(45);
    double d = 100 * std::sqrt(2.0);
    // The corner at the origin stays put while the diagonal, about 141.4, becomes both width and
    // height, so x runs from -70.7 to 70.7.
    expectRect(s->getBounds(stage.get()), -d / 2, 0, d, d);
}

TEST_F(BoundsTest, ContainerBoundsAndTargetSpace) {
    auto parent = stage->add(std::make_shared<Sprite>());
    parent->setPosition(10, 20);
    parent->setScale(2);
    auto a = parent->add(box(10, 10));
    auto b = parent->add(box(10, 10));
    b->setPosition(30, 5);
    // The first child covers 0 to 10, the second 30 to 40 across and 5 to 15 down; together that
    // is 40 x 15, and the stage sees it doubled and moved by (10, 20).
    expectRect(parent->getBounds(parent.get()), 0, 0, 40, 15);
    expectRect(parent->getBounds(stage.get()), 10, 20, 80, 30);
    // Sibling spaces are related through the shared parent; as a sits at the parent's origin, b's
    // position comes out unchanged.
    expectRect(b->getBounds(a.get()), 30, 5, 10, 10);
    EXPECT_NEAR(parent->width(), 80, 1e-6);
}

TEST_F(BoundsTest, SettingWidthScales) {
    auto s = stage->add(box(50, 20));
    s->setWidth(200);
    // The scale is the wanted width over the unscaled one: 200 / 50 = 4.
    EXPECT_DOUBLE_EQ(s->scaleX(), 4);
    EXPECT_DOUBLE_EQ(s->width(), 200);
    s->setHeight(10);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    auto empty = std::make_shared<Sprite>();
    empty->setWidth(100);  // nothing to scale
    // An empty object has width 0, which no scale can turn into 100, so the scale is left alone.
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST_F(BoundsTest, StrokesWidenTheBounds) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(4, 0xFF0000);
    s->graphics().moveTo(0, 0);
    s->graphics().lineTo(100, 0);
    // Half of the line's thickness of 4 is added on every side, the ends included: x runs from -2
    // to 102.
    expectRect(s->getBounds(s.get()), -2, -2, 104, 4);
}

TEST_F(BoundsTest, LocalToGlobalAndBack) {
    auto parent = stage->add(std::make_shared<Sprite>());
    parent->setPosition(100, 100);
    parent->setRotation(90);
    auto child = parent->add(std::make_shared<Sprite>());
    child->setPosition(10, 0);
    child->setScale(2);
    // Step by step: (5, 0) doubles to (10, 0), moves to (20, 0) in the parent, turns to (0, 20)
    // and ends at (100, 120).
    QPointF g = child->localToGlobal(QPointF(5, 0));
    EXPECT_NEAR(g.x(), 100, 1e-9);
    EXPECT_NEAR(g.y(), 120, 1e-9);
    QPointF back = child->globalToLocal(g);
    EXPECT_NEAR(back.x(), 5, 1e-9);
    EXPECT_NEAR(back.y(), 0, 1e-9);
}

TEST_F(BoundsTest, HitTestPointBoundsVersusShape) {
    auto s = stage->add(std::make_shared<Sprite>());
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawCircle(50, 50, 50);
    s->setPosition(100, 0);
    // The last argument chooses between the drawn shape (true) and the bounding box (false).
    EXPECT_TRUE(s->hitTestPoint(150, 50, true));
    EXPECT_TRUE(s->hitTestPoint(105, 5, false));  // corner: inside the box
    EXPECT_FALSE(s->hitTestPoint(105, 5, true));  // but off the circle
    // The point is given in stage coordinates; in the object's own space (50, 50) would be the
    // circle's centre.
    EXPECT_FALSE(s->hitTestPoint(50, 50, false));
}

TEST_F(BoundsTest, HitTestPointUnderRotationAndScale) {
    auto s = stage->add(box(100, 10));
    s->setPosition(200, 200);
    s->setRotation(90);
    s->setScaleX(2);
    // The bar now runs down from (200,200) to (200,400), 10 wide to the left.
    EXPECT_TRUE(s->hitTestPoint(195, 390, true));
    // The first miss lies to the right of the bar, the second below its end at y = 400.
    EXPECT_FALSE(s->hitTestPoint(205, 390, true));
    EXPECT_FALSE(s->hitTestPoint(195, 410, true));
}

TEST_F(BoundsTest, HitTestObjectUsesBoundingBoxes) {
    auto a = stage->add(box(100, 100));
    auto b = stage->add(std::make_shared<Sprite>());
    b->graphics().beginFill(0);
    b->graphics().drawCircle(0, 0, 10);
    // The circle's box reaches 10 to each side of its position: at x = 115 it starts at 105, past
    // the square's edge at 100.
    struct Case {
        double x, y, rotation;
        bool hits;
    } cases[] = {
        {50, 50, 0, true},    {115, 50, 0, false},
        {105, 50, 0, true},   // the circle's box reaches x = 95
        {108, 108, 0, true},  // box corners overlap though the circle misses
        {111, 111, 0, false},
    };
    for (const auto& c : cases) {
        b->setPosition(c.x, c.y);
        EXPECT_EQ(a->hitTestObject(*b), c.hits) << c.x << "," << c.y;
        // The test must give the same answer from either side.
        EXPECT_EQ(b->hitTestObject(*a), c.hits);
    }
    a->setRotation(45);  // the turned square's box reaches x = 70.7
    b->setPosition(79, 60);
    EXPECT_TRUE(a->hitTestObject(*b));
    // The circle's box now starts at x = 72, just past 70.7; at 79 it started at 69.
    b->setPosition(82, 60);
    EXPECT_FALSE(a->hitTestObject(*b));
}

TEST_F(BoundsTest, ScrollRectCropsBoundsAndShiftsContent) {
    auto s = stage->add(box(200, 200));
    s->setPosition(10, 10);
    // The part of the content from (50, 50) to (90, 80) is shown, with its corner moved to the
    // object's own position.
    s->setScrollRect(QRectF(50, 50, 40, 30));
    expectRect(s->getBounds(stage.get()), 10, 10, 40, 30);
    EXPECT_TRUE(s->hitTestPoint(20, 20, true));
    // The visible window ends at x = 50, although the box itself is 200 wide.
    EXPECT_FALSE(s->hitTestPoint(60, 20, true));
    QPointF g = s->localToGlobal(QPointF(50, 50));
    EXPECT_NEAR(g.x(), 10, 1e-9);
    EXPECT_NEAR(g.y(), 10, 1e-9);
}

TEST_F(BoundsTest, MaskCropsBoundsAndHits) {
    auto s = stage->add(box(200, 200));
    auto m = stage->add(box(50, 50));
    m->setPosition(100, 100);
    s->setMask(m);
    // What remains is the overlap of box and mask, here the whole mask, as it lies inside the box.
    expectRect(s->getBounds(stage.get()), 100, 100, 50, 50);
    EXPECT_TRUE(s->hitTestPoint(120, 120, true));
    EXPECT_FALSE(s->hitTestPoint(20, 20, true));
}

}  // namespace

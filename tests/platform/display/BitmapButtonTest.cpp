/*
 * Renders a small stage into an image and reads single pixels to check how bitmaps and buttons are
 * drawn. For bitmaps a counter of scaling operations shows that the scaled picture is reused
 * between renders; for buttons, pointer events on the stage drive the state, which the pixel
 * colour then reveals.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"

#include "support/ContextFixture.h"

using namespace platform;

namespace {

class BitmapButtonTest : public testsupport::ContextTest {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
};

// Red and green on top, blue and white below, so a pixel's colour tells which source pixel it came
// from.
QImage checker() {
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, 0xFFFF0000);
    img.setPixel(1, 0, 0xFF00FF00);
    img.setPixel(0, 1, 0xFF0000FF);
    img.setPixel(1, 1, 0xFFFFFFFF);
    return img;
}

TEST_F(BitmapButtonTest, BitmapIsScaledOncePerSize) {
    auto b = stage->add(std::make_shared<Bitmap>(checker()));
    b->setScale(20);  // 40 x 40
    // The counter is shared by all bitmaps, so it is compared with its value before the renders.
    auto before = Bitmap::scaleCount();
    QImage img = Renderer::renderStage(*stage);
    (void)Renderer::renderStage(*stage);
    EXPECT_EQ(Bitmap::scaleCount(), before + 1);
    // At scale 20 each source pixel fills a 20 x 20 block: (5, 5) falls in the red one, (35, 5) in
    // the green one.
    EXPECT_EQ(img.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);  // unsmoothed: crisp blocks
    EXPECT_EQ(img.pixel(35, 35) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(35, 5) & 0xFFFFFF, 0x00FF00u);

    b->setScale(10);
    (void)Renderer::renderStage(*stage);
    EXPECT_EQ(Bitmap::scaleCount(), before + 2);
    // Smoothing changes the picture at the same size, so the kept one must be scaled anew.
    b->setSmoothing(true);
    img = Renderer::renderStage(*stage);
    EXPECT_EQ(Bitmap::scaleCount(), before + 3);
    // At scale 10 the colours meet at x = 10; unsmoothed, this pixel would be pure green.
    QRgb middle = img.pixel(10, 5);  // between red and green: blended
    EXPECT_GT(qRed(middle), 20);
    EXPECT_GT(qGreen(middle), 20);
    EXPECT_EQ(b->width(), 20);
}

TEST_F(BitmapButtonTest, RotatedBitmapStillDraws) {
    auto b = stage->add(std::make_shared<Bitmap>(checker()));
    b->setScale(20);
    b->setPosition(100, 0);
    b->setRotation(90);  // covers x 60..100
    QImage img = Renderer::renderStage(*stage);
    EXPECT_NE(img.pixel(80, 20) & 0xFFFFFF, 0u);
    // Without the rotation the bitmap would cover this point.
    EXPECT_EQ(img.pixel(120, 20) & 0xFFFFFF, 0u);
}

std::shared_ptr<Shape> square(std::uint32_t color) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, 50, 50);
    return s;
}

TEST_F(BitmapButtonTest, SimpleButtonShowsItsStates) {
    auto b = stage->add(
        std::make_shared<SimpleButton>(square(0xFF0000), square(0x00FF00), square(0x0000FF)));
    b->setPosition(10, 10);
    int clicks = 0;
    b->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    // Renders anew on each call; (30, 30) lies inside the button, which covers 10 to 60 both ways.
    auto colourAt = [&] { return Renderer::renderStage(*stage).pixel(30, 30) & 0xFFFFFF; };
    EXPECT_EQ(colourAt(), 0xFF0000u);
    stage->pointerMove({30, 30});
    EXPECT_EQ(colourAt(), 0x00FF00u);
    stage->pointerDown({30, 30});
    EXPECT_EQ(colourAt(), 0x0000FFu);
    stage->pointerUp({30, 30});
    EXPECT_EQ(colourAt(), 0x00FF00u);
    EXPECT_EQ(clicks, 1);
    stage->pointerDown({30, 30});
    // Dragging off while pressed takes the button back to Up, and the release outside makes no
    // click, so the count stays at 1.
    stage->pointerMove({150, 80});
    EXPECT_EQ(b->state(), SimpleButton::State::Up);
    stage->pointerUp({150, 80});
    EXPECT_EQ(colourAt(), 0xFF0000u);
    EXPECT_EQ(clicks, 1);
    b->setEnabled(false);
    stage->pointerMove({30, 30});
    EXPECT_EQ(b->state(), SimpleButton::State::Up);
    EXPECT_NEAR(b->width(), 50, 1e-9);
}

TEST_F(BitmapButtonTest, HitTestStateDecidesWhereTheButtonTakesInput) {
    auto hit = std::make_shared<Shape>();
    hit->graphics().beginFill(0);
    hit->graphics().drawRect(0, 0, 10, 10);
    // The over and down states may be null. The hit shape is smaller than the visible square.
    auto b = stage->add(std::make_shared<SimpleButton>(square(0xFF0000), nullptr, nullptr, hit));
    EXPECT_EQ(stage->inputTargetAt({5, 5}), b.get());
    // This point is on the red square but outside the hit shape, so the stage itself is the
    // target.
    EXPECT_EQ(stage->inputTargetAt({30, 30}), stage.get());
}

}  // namespace

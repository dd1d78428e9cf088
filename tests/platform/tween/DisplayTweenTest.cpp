/*
 * Runs tweens and a throw on a real sprite and reads the result back through the sprite's own
 * getters. A test starts the motion, lets time pass with advance, then compares. Motion is started
 * with the shared pointer, while isTweening and killTweensOf take the raw one. Where an exact end
 * value is compared, the time advanced is longer than the tween.
 */
#include "platform/display/Sprite.h"
#include "platform/tween/Engine.h"
#include "platform/tween/Throw.h"
#include "platform/tween/Tween.h"
#include "support/ContextFixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tw = platform::tween;
namespace ease = platform::tween::ease;
using platform::ColorTransform;
using platform::Sprite;

namespace {

class DisplayTweenTest : public testsupport::ContextTest {
protected:
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
};

TEST_F(DisplayTweenTest, TweensTheDisplayProperties) {
    // Width and height need drawn content to scale: this 100 by 50 rectangle is what the last
    // tween stretches to 682 by 682.
    sprite->graphics().beginFill(0xFFFFFF);
    sprite->graphics().drawRect(0, 0, 100, 50);
    tw::to(sprite, 0.3,
           tw::Vars{{"x", 10}, {"y", 20}, {"rotation", -90}, {"alpha", 0.5}, {"scaleX", 2}});
    advance(400ms);
    EXPECT_EQ(sprite->x(), 10);
    EXPECT_EQ(sprite->y(), 20);
    EXPECT_EQ(sprite->rotation(), -90);
    EXPECT_EQ(sprite->alpha(), 0.5);
    EXPECT_EQ(sprite->scaleX(), 2);
    // Scale and rotation go back to neutral first, so that the size tween works on an upright,
    // unscaled shape.
    tw::to(sprite, 0.3, tw::Vars{{"scale", 1}, {"rotation", 0}});
    advance(400ms);
    tw::to(sprite, 0.3, tw::Vars{{"width", 682}, {"height", 682}});
    advance(400ms);
    EXPECT_NEAR(sprite->width(), 682, 1e-9);
    EXPECT_NEAR(sprite->height(), 682, 1e-9);
}

TEST_F(DisplayTweenTest, AutoAlphaHidesWhenTransparentAndShowsAtOnce) {
    tw::to(sprite, 0.5, tw::Vars{{"autoAlpha", 0}});
    advance(600ms);
    EXPECT_EQ(sprite->alpha(), 0);
    EXPECT_FALSE(sprite->visible());
    tw::to(sprite, 0.5, tw::Vars{{"autoAlpha", 1}});
    advance(20ms);
    EXPECT_TRUE(sprite->visible());
    EXPECT_LT(sprite->alpha(), 1);
    // autoAlpha and alpha are one property: a new alpha tween replaces it.
    tw::to(sprite, 0.1, tw::Vars{{"alpha", 0.3}});
    // This also outlasts the 480 ms left of the autoAlpha tween, which would leave alpha at 1 if
    // it still wrote it.
    advance(600ms);
    EXPECT_EQ(sprite->alpha(), 0.3);
}

TEST_F(DisplayTweenTest, TintTowardsAColourAndBackToNone) {
    tw::to(sprite, 0.5, tw::Vars().tint(0xC2C343).ease(ease::linear));
    // Halfway through a linear ease the multiplier is 1 - 0.5 = 0.5 and the red offset 194 * 0.5 =
    // 97; the tolerances allow for time moving in frames.
    advance(250ms);
    ColorTransform half = sprite->colorTransform();
    EXPECT_NEAR(half.redMultiplier, 0.5, 0.05);
    EXPECT_NEAR(half.redOffset, 0xC2 * 0.5, 8);
    advance(300ms);
    EXPECT_EQ(sprite->colorTransform(), ColorTransform::tint(0xC2C343, 1));
    tw::to(sprite, 0.1, tw::Vars().tintNone());
    advance(200ms);
    EXPECT_TRUE(sprite->colorTransform().isIdentity());
}

TEST_F(DisplayTweenTest, DropShadowProperties) {
    tw::to(sprite, 0.2,
           tw::Vars{{"dropShadowDistance", 3},
                    {"dropShadowBlurX", 15},
                    {"dropShadowAngle", 90},
                    {"dropShadowColor", 0x804020}});
    advance(300ms);
    ASSERT_EQ(sprite->filters().size(), 1u);
    EXPECT_EQ(sprite->filters()[0].distance, 3);
    EXPECT_EQ(sprite->filters()[0].blurX, 15);
    EXPECT_EQ(sprite->filters()[0].angle, 90);
    EXPECT_EQ(sprite->filters()[0].color, 0x804020u);
}

TEST_F(DisplayTweenTest, TweensOfADestroyedObjectStop) {
    bool completed = false;
    tw::to(sprite, 0.5, tw::Vars{{"x", 100}}.onComplete([&] { completed = true; }));
    advance(100ms);
    // Drops the fixture's reference with 0.4 s still to run. The next second would be enough to
    // complete a tween that lived on.
    sprite.reset();
    advance(1000ms);
    EXPECT_FALSE(completed);
}

TEST_F(DisplayTweenTest, KillByObjectAndThrowOfRotation) {
    tw::ThrowVars vars;
    tw::ThrowProperty p;
    p.name = "rotation";
    p.velocity = 400;
    p.resistance = 250;
    vars.properties = {p};
    vars.maxDuration = 10;
    vars.minDuration = 0.25;
    vars.overshootTolerance = 2;
    tw::throwProps(sprite, vars);
    // 200 ms is below minDuration, so the throw is still running whatever length was chosen for
    // it.
    advance(200ms);
    EXPECT_TRUE(tw::isTweening(sprite.get()));
    tw::killTweensOf(sprite.get());
    EXPECT_FALSE(tw::isTweening(sprite.get()));
    EXPECT_GT(sprite->rotation(), 0);
}

}  // namespace

/*
 * Exercises single tweens and delayed calls on objects that expose their own numbers through
 * getters and setters. The tests start motion, advance the scheduler and look at the numbers, the
 * callbacks and what the engine still holds. Much of the file is about who owns a property: a
 * newer tween takes it over, a tween left with none is killed, and a kill works even from inside a
 * callback. The delayed calls at the end separate counting frames from measuring time.
 */
#include "platform/tween/Engine.h"
#include "platform/tween/Tween.h"

#include "support/ContextFixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tw = platform::tween;
namespace ease = platform::tween::ease;

namespace {

// Something with its own numbers, as a game has.
struct Thing {
    double x = 0;
    double y = 0;
    // The object's address serves as identity, so targets from separate calls compete for the same
    // properties. The lambdas capture this, which ties the tweens to the object's lifetime.
    tw::Target target() {
        return tw::Target(this)
            .property(
                "x", [this] { return x; }, [this](double v) { x = v; })
            .property(
                "y", [this] { return y; }, [this](double v) { y = v; });
    }
};

class TweenTest : public testsupport::ContextTest {
protected:
    Thing thing;
};

TEST_F(TweenTest, MovesToTheEndValueOnFramesAndCompletesOnce) {
    int completed = 0;
    tw::to(thing.target(), 1.0,
           tw::Vars{{"x", 100}}.ease(ease::linear).onComplete([&] { ++completed; }));
    EXPECT_EQ(thing.x, 0);  // nothing moves before a frame
    advance(500ms);
    // One frame at 60 per second moves x by about 1.7, which the tolerance of 2 covers.
    EXPECT_NEAR(thing.x, 50, 2);
    advance(520ms);
    EXPECT_EQ(thing.x, 100);
    EXPECT_EQ(completed, 1);
    // Another second shows that completion is reported once and that the finished tween has left
    // the engine.
    advance(1000ms);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tw::Engine::instance().activeCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartAndFromShowsItsStartDuringTheDelay) {
    tw::to(thing.target(), 0.5, tw::Vars{{"x", 10}}.delay(0.5));
    // A from tween runs from the given 40 to the value y had when it was made, which is 0.
    tw::from(thing.target(), 0.5, tw::Vars{{"y", 40}}.delay(0.5));
    EXPECT_EQ(thing.y, 40);  // at once, before any frame
    // Stops 10 ms short of the delay, so neither tween has begun to move.
    advance(490ms);
    EXPECT_EQ(thing.x, 0);
    EXPECT_EQ(thing.y, 40);
    advance(600ms);
    EXPECT_EQ(thing.x, 10);
    EXPECT_EQ(thing.y, 0);
}

TEST_F(TweenTest, UpdateRunsAfterEveryStep) {
    int updates = 0;
    double seen = -1;
    tw::to(thing.target(), 0.1, tw::Vars{{"x", 1}}.onUpdate([&] {
        ++updates;
        seen = thing.x;  // the step is written before the callback
    }));
    advance(1000ms);
    // 100 ms at 60 frames per second: six frames, the last one lands on the end.
    EXPECT_GE(updates, 6);
    EXPECT_LE(updates, 7);
    EXPECT_EQ(seen, 1);
}

TEST_F(TweenTest, ANewTweenOfAPropertyReplacesTheRunningOneOnlyForThatProperty) {
    int firstCompleted = 0;
    tw::to(thing.target(), 1.0, tw::Vars{{"x", 100}, {"y", 100}}.ease(ease::linear).onComplete([&] {
        ++firstCompleted;
    }));
    advance(500ms);
    // Takes x from about 50 to -10 by 0.7 s. The first tween keeps y, so at 1.1 s it has still
    // finished and completed once.
    tw::to(thing.target(), 0.2, tw::Vars{{"x", -10}});
    advance(300ms);
    EXPECT_EQ(thing.x, -10);
    advance(300ms);
    EXPECT_EQ(thing.x, -10) << "the first tween no longer writes x";
    EXPECT_EQ(thing.y, 100) << "but still runs y to its end";
    EXPECT_EQ(firstCompleted, 1);
}

TEST_F(TweenTest, OfTwoTweensOfAPropertyMadeInOneFrameTheLaterWins) {
    // The rule must hold whether or not the first tween has already run a frame, so both cases are
    // tried; 17 ms is just over one frame.
    for (bool later : {false, true}) {
        SCOPED_TRACE(later ? "the second made a frame later" : "both in one frame");
        thing.x = 50;
        tw::to(thing.target(), 0.5, tw::Vars{{"x", 0}});
        if (later) advance(17ms);
        tw::to(thing.target(), 0.5, tw::Vars{{"x", 100}});
        advance(1000ms);
        EXPECT_EQ(thing.x, 100);
        EXPECT_FALSE(tw::isTweening(thing.target()));
    }
}

TEST_F(TweenTest, ATweenThatLosesEveryPropertyStopsWithoutCompleting) {
    bool completed = false;
    // The handle is kept so that the tween can be asked afterwards whether it was killed. Losing
    // its one property kills it, and a killed tween must not report completion.
    auto first =
        tw::to(thing.target(), 1.0, tw::Vars{{"x", 100}}.onComplete([&] { completed = true; }));
    advance(100ms);
    tw::to(thing.target(), 1.0, tw::Vars{{"x", 5}});
    advance(2000ms);
    EXPECT_TRUE(first->isKilled());
    EXPECT_FALSE(completed);
    EXPECT_EQ(thing.x, 5);
}

TEST_F(TweenTest, AFollowingTweenMadeEachFrameTrailsItsTarget) {
    // The pattern of a computer paddle: every frame a new linear tween towards a
    // moving goal replaces the one before.
    double goal = 0;
    auto frame = scheduler().onFrame([&] {
        goal += 10;
        // In one frame, a sixtieth of a second, a 0.3 s linear tween covers about an eighteenth of
        // the gap, so x keeps moving but stays behind the goal.
        tw::to(thing.target(), 0.3, tw::Vars{{"x", goal}}.ease(ease::linear));
    });
    advance(1000ms);
    // The callback refers to the local goal, so it has to be removed before the test returns.
    scheduler().removeFrame(frame);
    EXPECT_GT(thing.x, 0);
    EXPECT_LT(thing.x, goal);
    // About sixty tweens have been made by now. Replaced ones must leave the engine instead of
    // piling up.
    EXPECT_EQ(tw::tweensOf(&thing).size() <= 2, true);
}

TEST_F(TweenTest, KillTweensOfStopsEveryTweenOfTheTargetAndOnlyThose) {
    Thing other;
    tw::to(thing.target(), 1.0, tw::Vars{{"x", 100}});
    // Still inside its delay when the kill comes at 200 ms, so this checks that waiting tweens are
    // stopped too.
    tw::to(thing.target(), 1.0, tw::Vars{{"y", 100}}.delay(0.5));
    tw::to(other.target(), 1.0, tw::Vars{{"x", 100}});
    advance(200ms);
    double x = thing.x;
    EXPECT_TRUE(tw::isTweening(thing.target()));
    tw::killTweensOf(thing.target());
    EXPECT_FALSE(tw::isTweening(thing.target()));
    advance(2000ms);
    EXPECT_EQ(thing.x, x);
    EXPECT_EQ(thing.y, 0);
    EXPECT_EQ(other.x, 100);
}

TEST_F(TweenTest, KillingFromInsideACallbackStopsAtOnce) {
    Thing other;
    int updates = 0;
    bool completed = false;
    tw::to(other.target(), 1.0, tw::Vars{{"x", 100}});
    tw::to(thing.target(), 0.5,
           tw::Vars{{"x", 100}}
               .onUpdate([&] {
                   if (++updates == 3) {
                       // The tween kills itself while its own update is running, along with a
                       // tween of another object. Neither may be stepped again, so the count stays
                       // at 3.
                       tw::killTweensOf(&thing);
                       tw::killTweensOf(&other);
                   }
               })
               .onComplete([&] { completed = true; }));
    advance(2000ms);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(completed);
    EXPECT_LT(thing.x, 100);
    EXPECT_LT(other.x, 100);
}

// The new tween claims x while the old one is still reporting its end, and the finishing tween
// must not take the new one with it.
TEST_F(TweenTest, CompletionCallbackMayStartTheNextTweenOfTheSameProperty) {
    tw::to(thing.target(), 0.2, tw::Vars{{"x", 10}}.onComplete([&] {
        tw::to(thing.target(), 0.2, tw::Vars{{"x", 20}});
    }));
    advance(1000ms);
    EXPECT_EQ(thing.x, 20);
}

TEST_F(TweenTest, ATweenOfAGoneOwnerStopsSilently) {
    auto owner = std::make_shared<Thing>();
    // Passing the owner lets the tween notice when it is gone. It must not keep the owner alive,
    // or the reset below would not destroy it.
    tw::Target target(owner.get(), {}, owner);
    // The accessors capture the raw pointer because a captured shared pointer would itself keep
    // the object alive.
    Thing* raw = owner.get();
    target.property(
        "x", [raw] { return raw->x; }, [raw](double v) { raw->x = v; });
    bool completed = false;
    tw::to(target, 0.5, tw::Vars{{"x", 1}}.onComplete([&] { completed = true; }));
    advance(100ms);
    owner.reset();
    advance(1000ms);  // would write through a dangling pointer if it ran on
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, UnknownPropertyIsLoggedAndSkipped) {
    // The unknown z is listed before x to show that skipping it does not drop the properties that
    // follow.
    tw::to(thing.target(), 0.2, tw::Vars{{"z", 1}, {"x", 3}});
    advance(500ms);
    EXPECT_EQ(thing.x, 3);
    EXPECT_TRUE(logContains("no property z"));
}

TEST_F(TweenTest, PlainNumberTarget) {
    double volume = 0;
    tw::fromTo(tw::Target::value(volume), 0.2, tw::Vars{{"value", 2}}, tw::Vars{{"value", 4}});
    // The start value is written at once, before a frame runs; set below likewise takes effect
    // without time passing.
    EXPECT_EQ(volume, 2);
    advance(500ms);
    EXPECT_EQ(volume, 4);
    tw::set(tw::Target::value(volume), tw::Vars{{"value", 7}});
    EXPECT_EQ(volume, 7);
}

TEST_F(TweenTest, ReverseAndRestartOfATween) {
    int reverseCompleted = 0;
    auto t = tw::to(
        thing.target(), 0.5,
        tw::Vars{{"x", 100}}.ease(ease::linear).onReverseComplete([&] { ++reverseCompleted; }));
    advance(300ms);
    // Reversing after 300 ms needs another 300 ms to return to 0, so 400 ms is enough.
    t->reverse();
    advance(400ms);
    EXPECT_EQ(thing.x, 0);
    EXPECT_EQ(reverseCompleted, 1);
    t->restart();
    advance(600ms);
    EXPECT_EQ(thing.x, 100);
}

TEST_F(TweenTest, NoFrameListenerWhileNothingPlays) {
    tw::to(thing.target(), 0.1, tw::Vars{{"x", 1}});
    advance(500ms);
    // The frame count is taken well after the tween has ended. It must then stand still, as an
    // idle engine may not keep the scheduler producing frames.
    auto frames = scheduler().frameCount();
    advance(500ms);
    EXPECT_EQ(scheduler().frameCount(), frames);
}

class DelayedCallTest : public testsupport::ContextTest {};

TEST_F(DelayedCallTest, FramesCountTicksAndSecondsCountTime) {
    std::vector<QString> order;
    platform::Millis interval = scheduler().frameInterval();
    tw::delayedCallFrames(3, [&] { order.push_back("3 frames"); });
    tw::delayedCall(0.04, [&] { order.push_back("40 ms"); });
    tw::delayedCallFrames(1, [&] { order.push_back("1 frame"); });
    // About 34 ms: two ticks have passed, but not yet the 40 ms.
    advance(interval * 2 + 1ms);
    EXPECT_EQ(order, (std::vector<QString>{"1 frame"}));
    advance(interval);
    // 40 ms have passed at the third frame (50 ms), which is also the third tick.
    EXPECT_EQ(order, (std::vector<QString>{"1 frame", "40 ms", "3 frames"}));
}

TEST_F(DelayedCallTest, SlowerFramesDelayAFrameCountButNotASecondCount) {
    // Frames now come at 100 and 200 ms. At 150 ms the 0.1 s call has run but only one of two
    // frames has passed; at 250 ms both have.
    scheduler().setFrameRate(10);
    bool frames = false, seconds = false;
    tw::delayedCallFrames(2, [&] { frames = true; });
    tw::delayedCall(0.1, [&] { seconds = true; });
    advance(150ms);
    EXPECT_TRUE(seconds);
    EXPECT_FALSE(frames);
    advance(100ms);
    EXPECT_TRUE(frames);
}

TEST_F(DelayedCallTest, AFrameCallMadeDuringAFrameCountsFromTheNextOne) {
    std::uint64_t madeAt = 0, calledAt = 0;
    tw::delayedCallFrames(1, [&] {
        madeAt = scheduler().frameCount();
        // The frame in which this call is made does not count, so it runs one frame after madeAt
        // and not within the same one.
        tw::delayedCallFrames(1, [&] { calledAt = scheduler().frameCount(); });
    });
    advance(200ms);
    EXPECT_EQ(calledAt, madeAt + 1);
}

TEST_F(DelayedCallTest, KillDelayedCallsToItsOwner) {
    int mine = 0, others = 0;
    // Only the address matters: it is the key that marks which calls belong together.
    int owner = 0;
    tw::delayedCall(
        0.1, [&] { ++mine; }, &owner);
    tw::delayedCallFrames(
        2, [&] { ++mine; }, &owner);
    tw::delayedCall(0.1, [&] { ++others; });
    // Just under one frame, so none of the calls is due when the kill comes. The call made without
    // an owner must survive it.
    advance(16ms);
    tw::killDelayedCallsTo(&owner);
    advance(500ms);
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(others, 1);
}

TEST_F(DelayedCallTest, HandleKillsOneCall) {
    bool called = false;
    auto call = tw::delayedCall(0.1, [&] { called = true; });
    call->kill();
    advance(500ms);
    EXPECT_FALSE(called);
}

}  // namespace

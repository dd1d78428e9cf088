/*
 * Builds timelines of tweens and calls on small boxes of numbers, then plays, seeks, pauses,
 * reverses and restarts them. The shared fixture holds a paused timeline 1.9 s long, with two
 * steps on one property of the mask and idle gaps between children; many expected values follow
 * from which gap the play head stands in. Boxes keep their start values until a child reaches
 * them, and going back to 0 must restore those values. Later tests cover competing tweens, kills
 * from callbacks, moved children and nested timelines.
 */
#include "platform/tween/Engine.h"
#include "platform/tween/Timeline.h"

#include "support/ContextFixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tw = platform::tween;
namespace ease = platform::tween::ease;

namespace {

// The initial values are the start values that the tests expect again after a seek to 0 or a full
// reverse, so changing them changes those expectations.
struct Box {
    double alpha = 0;
    double size = 90;
    double rotation = -100;
    // Builds a new target on every call, but with the box's address as its identity, so a tween
    // made from another call, or killTweensOf with that address, meets the same object. The
    // accessors capture this, so a box must stay in place and outlive its tweens.
    tw::Target target() {
        return tw::Target(this)
            .property(
                "alpha", [this] { return alpha; }, [this](double v) { alpha = v; })
            .property(
                "size", [this] { return size; }, [this](double v) { size = v; })
            .property(
                "rotation", [this] { return rotation; }, [this](double v) { rotation = v; });
    }
};

// An opening like the menu's: a cover, a mask that grows in two steps, an arm.
class TimelineTest : public testsupport::ContextTest {
protected:
    // The children occupy 0 to 0.3, 0.2 to 0.5, 0.8 to 1.1 and 1.7 to 1.9 s. The mask is therefore
    // at rest on 682 between 0.5 and 0.8, and the end of the arm's tween sets the total length.
    TimelineTest() {
        timeline = tw::Timeline::create(true);
        timeline->to(cover.target(), 0.3, tw::Vars{{"alpha", 0.8}}, 0.0);
        timeline->to(mask.target(), 0.3, tw::Vars{{"size", 682}}, 0.2);
        timeline->to(mask.target(), 0.3, tw::Vars{{"size", 1372}}, 0.8);
        timeline->to(arm.target(), 0.2, tw::Vars{{"alpha", 1}, {"rotation", -30}}, 1.7);
    }
    Box cover, mask, arm;
    // Declared after the boxes, so this reference is released before the boxes that the children
    // write to.
    std::shared_ptr<tw::Timeline> timeline;
};

TEST_F(TimelineTest, PausedWhenBuiltAndPlaysItsChildrenAtTheirTimes) {
    EXPECT_NEAR(timeline->duration(), 1.9, 1e-9);
    // A second passes before play to show that a paused timeline ignores the clock.
    advance(1000ms);
    EXPECT_EQ(cover.alpha, 0);
    timeline->play();
    advance(500ms);
    EXPECT_EQ(cover.alpha, 0.8);
    EXPECT_EQ(mask.size, 682);
    EXPECT_EQ(arm.rotation, -100);
    advance(1500ms);
    EXPECT_EQ(mask.size, 1372);
    EXPECT_EQ(arm.rotation, -30);
    EXPECT_EQ(arm.alpha, 1);
}

TEST_F(TimelineTest, SeekRendersEveryChildAtThatTimeBothWays) {
    timeline->seek(1.9);
    EXPECT_EQ(mask.size, 1372);
    EXPECT_EQ(arm.rotation, -30);
    // Going backwards over the start of the second mask step has to put back the 682 it began
    // from, and the arm must return to its value from before 1.7 s.
    timeline->seek(0.65);
    EXPECT_EQ(mask.size, 682) << "between the two mask steps";
    EXPECT_EQ(arm.rotation, -100);
    EXPECT_EQ(cover.alpha, 0.8);
    timeline->seek(0);
    EXPECT_EQ(mask.size, 90);
    EXPECT_EQ(cover.alpha, 0);
    advance(3000ms);
    EXPECT_EQ(mask.size, 90) << "seeking does not start a paused timeline";
}

TEST_F(TimelineTest, ReverseAtAnotherSpeedReachesTheStartAndReportsIt) {
    int reverseCompleted = 0;
    timeline->setOnReverseComplete([&] { ++reverseCompleted; });
    timeline->play();
    advance(2000ms);
    // The time scale applies to reverse playback as well.
    timeline->setTimeScale(2.5);
    timeline->reverse();
    advance(400ms);
    EXPECT_EQ(reverseCompleted, 0) << "1.9 s at 2.5 times is 0.76 s";
    EXPECT_GT(mask.size, 90);
    advance(400ms);
    EXPECT_EQ(reverseCompleted, 1);
    EXPECT_EQ(mask.size, 90);
    EXPECT_EQ(cover.alpha, 0);
    EXPECT_EQ(arm.rotation, -100);
    // A timeline resting at its start must not report its arrival again on later frames.
    advance(1000ms);
    EXPECT_EQ(reverseCompleted, 1);
}

TEST_F(TimelineTest, ReverseFromTheMiddleGoesBackFromWhereItStands) {
    int reverseCompleted = 0;
    timeline->setOnReverseComplete([&] { ++reverseCompleted; });
    timeline->play();
    // At 0.6 s the first mask step is over and the second has not begun, so the reverse has only
    // the first one and the cover to undo.
    advance(600ms);
    timeline->setTimeScale(2.5);
    timeline->reverse();
    advance(200ms);
    EXPECT_EQ(reverseCompleted, 0);
    advance(100ms);  // 0.6 s at 2.5 times: 0.24 s
    EXPECT_EQ(reverseCompleted, 1);
    EXPECT_EQ(mask.size, 90);
}

TEST_F(TimelineTest, RestartReplaysFromTheStartWithTheSameStartValues) {
    int completed = 0;
    timeline->setOnComplete([&] { ++completed; });
    timeline->play();
    advance(2000ms);
    EXPECT_EQ(completed, 1);
    // The start values show at once, before a frame has passed. The first run left the arm's alpha
    // at 1, yet the replay must begin from the recorded 0.
    timeline->restart();
    EXPECT_EQ(mask.size, 90);
    EXPECT_EQ(arm.alpha, 0);
    // 1.15 s lies between the end of the second mask step at 1.1 and the start of the arm at 1.7.
    advance(1150ms);
    EXPECT_EQ(mask.size, 1372);
    EXPECT_EQ(arm.alpha, 0);
    advance(1000ms);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(arm.alpha, 1);
}

TEST_F(TimelineTest, BackToTheStartAndStopped) {
    timeline->play();
    advance(1000ms);
    // Seeking alone would leave the timeline running from 0, so it is paused before time moves
    // again.
    timeline->seek(0);
    timeline->pause();
    advance(1000ms);
    EXPECT_EQ(mask.size, 90);
    EXPECT_EQ(cover.alpha, 0);
    // Opening again plays the whole sequence.
    timeline->play(0);
    advance(2000ms);
    EXPECT_EQ(mask.size, 1372);
}

TEST_F(TimelineTest, PauseHoldsThePlayHeadAndResumeGoesOn) {
    timeline->play();
    advance(250ms);
    timeline->pause();
    double t = timeline->time();
    advance(1000ms);
    EXPECT_EQ(timeline->time(), t);
    timeline->resume();
    advance(300ms);
    // The tolerance of 0.02 s is a little more than one frame at 60 per second.
    EXPECT_NEAR(timeline->time(), t + 0.3, 0.02);
}

// Entries run by their time and not in the order they were added: the call at 0 is added last but
// logged first, and the fade ends at 0.1 + 0.5 = 0.6 s. A reverse passes all three without
// logging, and a restart logs them again, giving 6.
TEST_F(TimelineTest, ChildCompletionAndCallsRunForwardOnly) {
    std::vector<QString> log;
    auto tl = tw::Timeline::create(true);
    tl->to(cover.target(), 0.5, tw::Vars{{"alpha", 1}}.onComplete([&] { log.push_back("faded"); }),
           0.1);
    tl->call([&] { log.push_back("call at 0.3"); }, 0.3);
    tl->call([&] { log.push_back("call at 0"); }, 0.0);
    tl->play();
    advance(1000ms);
    EXPECT_EQ(log, (std::vector<QString>{"call at 0", "call at 0.3", "faded"}));
    tl->reverse();
    advance(1000ms);
    EXPECT_EQ(log.size(), 3u) << log.back().toStdString();
    tl->restart();
    advance(1000ms);
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(TimelineTest, AppendedTweensFollowEachOther) {
    // A swing like the bell's: one tween after the other.
    Box bell;
    bell.rotation = 0;
    auto tl = tw::Timeline::create(true);
    // Without a position a child goes to the current end, so the three start at 0, 0.6 and 1.6 s
    // and the length is 2.1 s.
    tl->to(bell.target(), 0.6, tw::Vars{{"rotation", 40}}.ease(ease::elasticIn));
    tl->to(bell.target(), 1.0, tw::Vars{{"rotation", -40}}.ease(ease::bounceInOut));
    tl->to(bell.target(), 0.5, tw::Vars{{"rotation", 0}}.ease(ease::elasticOut));
    EXPECT_NEAR(tl->duration(), 2.1, 1e-9);
    tl->restart();
    // The extra 10 ms is less than a frame, so the swing is read at its end value before the next
    // one has visibly moved it.
    advance(610ms);
    EXPECT_EQ(bell.rotation, 40);
    advance(1000ms);
    EXPECT_EQ(bell.rotation, -40);
    tl->seek(0);
    tl->pause();
    EXPECT_EQ(bell.rotation, 0);
}

TEST_F(TimelineTest, AStandaloneTweenTakesAPropertyOnlyFromTheRunningStep) {
    timeline->play();
    advance(300ms);  // the first mask step runs
    // The new tween ends at 0.4 s, inside the first step's span of 0.2 to 0.5. If that step still
    // wrote the size, the mask would be at 682 when checked at 0.7 s.
    tw::to(mask.target(), 0.1, tw::Vars{{"size", 10}});
    advance(400ms);
    EXPECT_EQ(mask.size, 10) << "the first step no longer writes the mask";
    advance(1500ms);
    EXPECT_EQ(mask.size, 1372) << "the second step had not started and runs from 10";
}

TEST_F(TimelineTest, KillingAChildsTargetInsideACallbackLeavesTheTimelineRunning) {
    int completed = 0;
    auto tl = tw::Timeline::create(true);
    // The arm's child is still waiting for 0.5 s when the cover's updates kill it, so it must
    // never start, while the timeline still runs to its end and reports completion.
    tl->to(cover.target(), 0.2, tw::Vars{{"alpha", 1}}.onUpdate([&] { tw::killTweensOf(&arm); }));
    tl->to(arm.target(), 0.2, tw::Vars{{"alpha", 1}}, 0.5);
    tl->setOnComplete([&] { ++completed; });
    tl->play();
    advance(1000ms);
    EXPECT_EQ(cover.alpha, 1);
    EXPECT_EQ(arm.alpha, 0);
    EXPECT_EQ(completed, 1);
}

}  // namespace

namespace {

TEST_F(TimelineTest, PlacingAChildAgainMovesItAndRemoveTakesItOut) {
    Box bell;
    auto tl = tw::Timeline::create(true);
    auto swing = tl->to(bell.target(), 0.5, tw::Vars{{"rotation", 40}}, 0.0);
    // Adding a child that is already there changes its start only. There is still one child, and
    // the end moves to 1.0 + 0.5 = 1.5 s.
    tl->add(swing, 1.0);
    EXPECT_EQ(tl->childCount(), 1u);
    EXPECT_NEAR(tl->duration(), 1.5, 1e-9);
    // At its old place the swing would have finished by 0.6 s and the bell would read 40.
    tl->seek(0.6);
    EXPECT_EQ(bell.rotation, -100) << "moved to 1.0, not started at 0.6";
    tl->seek(1.5);
    EXPECT_EQ(bell.rotation, 40);
    tl->remove(swing);
    EXPECT_EQ(tl->childCount(), 0u);
}

}  // namespace

namespace {

TEST_F(TimelineTest, ATimelineInsideATimelinePlaysAndReversesWithIt) {
    // The inner timeline is created paused like the outer one and is driven by its parent once
    // added.
    auto inner = tw::Timeline::create(true);
    inner->to(arm.target(), 0.2, tw::Vars{{"rotation", 0}}, 0.0);
    inner->to(arm.target(), 0.2, tw::Vars{{"rotation", 45}}, 0.2);
    auto outer = tw::Timeline::create(true);
    outer->to(cover.target(), 0.5, tw::Vars{{"alpha", 1}}, 0.0);
    // The inner timeline lasts 0.4 s, which makes 0.5 + 0.4 = 0.9 s for the outer one.
    outer->add(inner, 0.5);
    EXPECT_NEAR(outer->duration(), 0.9, 1e-9);
    int reversed = 0;
    outer->setOnReverseComplete([&] { ++reversed; });
    outer->play();
    advance(1000ms);
    EXPECT_EQ(arm.rotation, 45);
    outer->reverse();
    advance(1000ms);
    // Undoing both inner steps takes the arm from 45 through 0 back to -100.
    EXPECT_EQ(arm.rotation, -100);
    EXPECT_EQ(cover.alpha, 0);
    EXPECT_EQ(reversed, 1);
}

}  // namespace

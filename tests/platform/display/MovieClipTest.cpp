/*
 * Checks how a MovieClip moves through its frames: stops, jumps by label or number, scripts and
 * actions, child properties set by keyframes, and the events sent around a frame change. The
 * fixture builds and starts one 30-frame clip with a child named "box"; tests of other timelines
 * build their own. frames() lets a given number of scheduler frames pass, after which the tests
 * read the clip's position and its child's values.
 */
#include "platform/display/MovieClip.h"
#include "support/ContextFixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

using platform::MovieClip;
using platform::Shape;

namespace {

using Action = MovieClip::Action;
using Kind = MovieClip::Action::Kind;

// A default-constructed Action is a stop; the clip resting on frame 1 depends on that default
// kind.
Action stopAction() {
    return Action{};
}
Action gotoAction(const QString& target) {
    Action a;
    a.kind = Kind::GotoAndStop;
    a.target = target;
    return a;
}

// A cube like the puzzle's: "stand" on frame 1 stops; a roll labelled "down"
// runs to frame 20; a box child moves between keyframes.
class MovieClipTest : public testsupport::ContextTest {
protected:
    MovieClipTest() {
        clip = std::make_shared<MovieClip>();
        box = std::make_shared<Shape>();
        // The keyframes find the child by this name, so it must match the "box" passed to
        // addKeyframe.
        box->setName("box");
        clip->addChild(box);
        clip->setTotalFrames(30);
        clip->addLabel("stand", 1);
        clip->addLabel("down", 2);
        clip->addLabel("spin", 21);
        clip->addAction(1, stopAction());
        // Frame 30 jumps to "stand", whose own stop action then holds the clip on frame 1.
        clip->addAction(30, gotoAction("stand"));
        MovieClip::Keyframe k2;
        k2.frame = 2;
        k2.values = {{"x", 0}, {"y", 0}, {"alpha", 1}};
        // Values run evenly from this keyframe to the next one, over the ten frames from 2 to 12.
        // k12 leaves tween unset, so its values hold until frame 21.
        k2.tween = true;
        MovieClip::Keyframe k12;
        k12.frame = 12;
        k12.values = {{"x", 100}, {"y", 50}, {"alpha", 0}};
        MovieClip::Keyframe k21;
        k21.frame = 21;
        k21.values = {{"x", -10}, {"visible", 0}};
        // Added out of frame order on purpose of the test data: the results must follow the frame
        // numbers, not the order of the calls.
        clip->addKeyframe("box", k12);
        clip->addKeyframe("box", k2);
        clip->addKeyframe("box", k21);
        clip->start();
    }
    // The extra 0.01 ms puts the clock just past the nth frame, so rounding of the interval can't
    // leave that frame undone.
    void frames(int n) { advance(n * scheduler().frameInterval() + 0.01ms); }
    std::shared_ptr<MovieClip> clip;
    std::shared_ptr<Shape> box;
};

TEST_F(MovieClipTest, AFirstFrameStopHoldsTheClip) {
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    frames(5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->currentLabel(), "stand");
}

TEST_F(MovieClipTest, PlaysOneFramePerTickAndRunsTheScriptAtItsFrame) {
    int scriptFrame = 0;
    int ticksSeen = 0;
    clip->addFrameScript(20, [&] {
        scriptFrame = clip->currentFrame();
        ticksSeen = int(scheduler().frameCount());
        // The script leaves its own frame while running, so after the tick the clip stands on 1,
        // and 20 is seen only through scriptFrame.
        clip->gotoAndStop("stand");
        clip->setX(clip->x() + 14.75);
    });
    auto start = scheduler().frameCount();
    clip->gotoAndPlay("down");
    EXPECT_EQ(clip->currentFrame(), 2);
    frames(17);
    EXPECT_EQ(clip->currentFrame(), 19);
    frames(1);
    EXPECT_EQ(scriptFrame, 20);
    // gotoAndPlay lands on frame 2 at once, so frame 20 comes 18 ticks later.
    EXPECT_EQ(ticksSeen - int(start), 18);
    EXPECT_EQ(clip->currentFrame(), 1);
    // One run adds 14.75 to x; a second run during the ten frames below would need the clip to
    // leave frame 1.
    EXPECT_EQ(clip->x(), 14.75);
    frames(10);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, ChildrenRunBetweenKeyframes) {
    // What a keyframe leaves out is the child's own value (y 0, alpha 1 at 21).
    struct Case {
        int frame;
        double x, y, alpha;
        bool visible;
    } cases[] = {
        {2, 0, 0, 1, true},     {7, 50, 25, 0.5, true}, {12, 100, 50, 0, true},
        {15, 100, 50, 0, true}, {21, -10, 0, 1, false}, {3, 10, 5, 0.9, true},
    };
    // Frame 7 is (7 - 2) / 10 = 0.5 of the way from 2 to 12, giving x 50, y 25 and alpha 0.5.
    // Going back from 21 to 3 must also make the box visible again.
    for (const auto& c : cases) {
        clip->gotoAndStop(c.frame);
        EXPECT_NEAR(box->x(), c.x, 1e-9) << c.frame;
        EXPECT_NEAR(box->y(), c.y, 1e-9) << c.frame;
        EXPECT_NEAR(box->alpha(), c.alpha, 1e-9) << c.frame;
        EXPECT_EQ(box->visible(), c.visible) << c.frame;
    }
}

TEST_F(MovieClipTest, LabelsAndFrameNavigation) {
    clip->gotoAndStop("spin");
    EXPECT_EQ(clip->currentFrame(), 21);
    EXPECT_EQ(clip->currentFrameLabel(), "spin");
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 22);
    EXPECT_EQ(clip->currentLabel(), "spin");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    clip->prevFrame();
    clip->prevFrame();
    // Two steps back from 22 reach 20, where the latest label at or before the frame is "down" on
    // frame 2.
    EXPECT_EQ(clip->currentLabel(), "down");
    EXPECT_EQ(clip->totalFrames(), 30);
    clip->gotoAndStop("nowhere");
    // An unknown label is logged and leaves the clip where it was.
    EXPECT_EQ(clip->currentFrame(), 20);
    EXPECT_TRUE(logContains("no frame label nowhere"));
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 1) << "clamped to the last frame, whose action goes to stand";
}

TEST_F(MovieClipTest, ActionsAtTheLastFrameAndDispatch) {
    auto popup = std::make_shared<MovieClip>();
    popup->setTotalFrames(32);
    Action dispatch;
    dispatch.kind = Kind::Dispatch;
    dispatch.eventType = "endFade";
    popup->addAction(32, dispatch);
    // Both actions sit on frame 32 and both take effect: the event goes out and the clip stops
    // there.
    popup->addAction(32, stopAction());
    int ended = 0;
    int endedAt = 0;
    popup->addEventListener("endFade", [&](platform::Event&) {
        ++ended;
        endedAt = popup->currentFrame();
    });
    popup->start();
    // Starting on 1, thirty frames reach 31, so the event must not have come yet; one more frame
    // reaches 32.
    frames(30);
    EXPECT_EQ(ended, 0);
    frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(endedAt, 32);
    frames(40);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(popup->currentFrame(), 32);
}

TEST_F(MovieClipTest, LoopsWithoutAStopAndNotifiesFramesLeftAndEntered) {
    auto loop = std::make_shared<MovieClip>();
    loop->setTotalFrames(3);
    std::vector<QString> seen;
    loop->addEventListener(MovieClip::FRAME_LEFT, [&](platform::Event&) {
        // FRAME_LEFT comes while currentFrame still gives the old frame, FRAME_ENTERED once it
        // gives the new one.
        seen.push_back("left " + QString::number(loop->currentFrame()));
    });
    loop->addEventListener(MovieClip::FRAME_ENTERED, [&](platform::Event&) {
        seen.push_back("entered " + QString::number(loop->currentFrame()));
    });
    loop->start();
    // Drops whatever start() itself reported, so the list begins with the first tick.
    seen.clear();
    frames(3);
    EXPECT_EQ(seen, (std::vector<QString>{"left 1", "entered 2", "left 2", "entered 3", "left 3",
                                          "entered 1"}));
}

TEST_F(MovieClipTest, AStoppedClipTakesNoFrames) {
    auto before = scheduler().frameCount();
    advance(1000ms);
    EXPECT_EQ(scheduler().frameCount(), before) << "nothing plays, so no frames run";
}

}  // namespace

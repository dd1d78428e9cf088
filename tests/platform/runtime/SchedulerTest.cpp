#include "support/ContextFixture.h"

#include <vector>

using namespace Qt::StringLiterals;

using platform::Scheduler;

class SchedulerTest : public testsupport::ContextTest {};

TEST_F(SchedulerTest, SameDueTimeRunsInSchedulingOrder) {
    std::vector<int> order;
    scheduler().callLater(10, [&] { order.push_back(1); });
    scheduler().callLater(5, [&] { order.push_back(0); });
    scheduler().callLater(10, [&] { order.push_back(2); });
    scheduler().defer([&] { order.push_back(-1); });
    advance(10);
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 1, 2}));
    EXPECT_DOUBLE_EQ(scheduler().now(), 10);
}

TEST_F(SchedulerTest, WorkScheduledWhileRunningRunsWithinTheSameAdvance) {
    std::vector<double> at;
    scheduler().callLater(10, [&] {
        at.push_back(scheduler().now());
        scheduler().callLater(5, [&] { at.push_back(scheduler().now()); });
        scheduler().defer([&] { at.push_back(scheduler().now()); });
    });
    advance(14);
    EXPECT_EQ(at, (std::vector<double>{10, 10}));
    advance(1);
    EXPECT_EQ(at, (std::vector<double>{10, 10, 15}));
}

TEST_F(SchedulerTest, CancelAndRepeat) {
    int a = 0, b = 0;
    auto ta = scheduler().callEvery(100, [&] { ++a; });
    auto tb = scheduler().callLater(50, [&] { ++b; });
    scheduler().cancel(tb);
    advance(350);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(scheduler().isPending(tb));
    scheduler().cancel(ta);
    advance(1000);
    EXPECT_EQ(a, 3);
}

TEST_F(SchedulerTest, RepeatingCallCancellingItselfStops) {
    int n = 0;
    platform::TaskId id = 0;
    id = scheduler().callEvery(10, [&] {
        if (++n == 2) scheduler().cancel(id);
    });
    advance(100);
    EXPECT_EQ(n, 2);
}

TEST_F(SchedulerTest, FramesInterleaveWithTimersByTime) {
    // At 60 fps frames fall at 16.67, 33.33, 50 ms.
    std::vector<QString> order;
    auto frame = scheduler().onFrame([&] { order.push_back(u"f"_s); });
    scheduler().callLater(20, [&] { order.push_back(u"t20"_s); });
    scheduler().callLater(40, [&] { order.push_back(u"t40"_s); });
    advance(50);
    EXPECT_EQ(order, (std::vector<QString>{"f", "t20", "f", "t40", "f"}));
    scheduler().removeFrame(frame);
    advance(100);
    EXPECT_EQ(order.size(), 5u);
    EXPECT_EQ(scheduler().pendingCount(), 0u) << "no frames are queued without listeners";
}

TEST_F(SchedulerTest, FramesKeepTheirRateOverALongRun) {
    // Frame times that land on the grid after rounding must not repeat at once.
    int frames = 0;
    scheduler().onFrame([&] { ++frames; });
    advance(100);
    advance(10000);
    EXPECT_NEAR(frames, 606, 1);
}

TEST_F(SchedulerTest, FrameListenerAddedDuringAFrameWaitsForTheNext) {
    int first = 0, second = 0;
    scheduler().onFrame([&] {
        if (first++ == 0) scheduler().onFrame([&] { ++second; });
    });
    advance(1000.0 / 60);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    advance(1000.0 / 60);
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, WallClockIsSettableAndMovesWithVirtualTime) {
    QDateTime start(QDate(2027, 3, 1), QTime(23, 59, 30), Qt::UTC);
    scheduler().setWallNow(start);
    advance(45000);
    EXPECT_EQ(scheduler().wallNow(), start.addSecs(45));
}

TEST_F(SchedulerTest, AdvanceUntilStopsWhenThePredicateHolds) {
    bool done = false;
    scheduler().callLater(250, [&] { done = true; });
    EXPECT_TRUE(scheduler().advanceUntil([&] { return done; }, 1000));
    EXPECT_LT(scheduler().now(), 300);
    EXPECT_FALSE(scheduler().advanceUntil([] { return false; }, 100));
}

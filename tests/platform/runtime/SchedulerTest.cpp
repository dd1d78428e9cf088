/*
 * Checks the scheduler on virtual time: nothing runs until a test advances it, which runs due work
 * in time order and sets the clock to each item's due time. Timers, deferred calls and frame
 * listeners share that one time line, and the wall clock moves along with it.
 */
#include "support/ContextFixture.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using platform::Scheduler;

class SchedulerTest : public testsupport::ContextTest {};

TEST_F(SchedulerTest, SameDueTimeRunsInSchedulingOrder) {
    std::vector<int> order;
    scheduler().callLater(10ms, [&] { order.push_back(1); });
    scheduler().callLater(5ms, [&] { order.push_back(0); });
    scheduler().callLater(10ms, [&] { order.push_back(2); });
    scheduler().defer([&] { order.push_back(-1); });
    advance(10ms);
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 1, 2}));
    EXPECT_DOUBLE_EQ(scheduler().now(), 10);
}

TEST_F(SchedulerTest, WorkScheduledWhileRunningRunsWithinTheSameAdvance) {
    std::vector<double> at;
    // The nested call counts from 10 ms, the time its parent runs, and so falls at 15: an advance
    // of 14 stops short of it, and one more ms reaches it. The deferred call is due at once and
    // runs inside the first advance.
    scheduler().callLater(10ms, [&] {
        at.push_back(scheduler().now());
        scheduler().callLater(5ms, [&] { at.push_back(scheduler().now()); });
        scheduler().defer([&] { at.push_back(scheduler().now()); });
    });
    advance(14ms);
    EXPECT_EQ(at, (std::vector<double>{10, 10}));
    advance(1ms);
    EXPECT_EQ(at, (std::vector<double>{10, 10, 15}));
}

TEST_F(SchedulerTest, CancelAndRepeat) {
    int a = 0, b = 0;
    auto ta = scheduler().callEvery(100ms, [&] { ++a; });
    auto tb = scheduler().callLater(50ms, [&] { ++b; });
    scheduler().cancel(tb);
    advance(350ms);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(scheduler().isPending(tb));
    scheduler().cancel(ta);
    advance(1000ms);
    EXPECT_EQ(a, 3);
}

TEST_F(SchedulerTest, RepeatingCallCancellingItselfStops) {
    int n = 0;
    // The callback reads the id by reference, because callEvery returns it after the lambda has
    // been made; it is set before the first advance can run the call.
    platform::TaskId id = 0;
    id = scheduler().callEvery(10ms, [&] {
        if (++n == 2) scheduler().cancel(id);
    });
    advance(100ms);
    EXPECT_EQ(n, 2);
}

TEST_F(SchedulerTest, FramesInterleaveWithTimersByTime) {
    // At 60 fps frames fall at 16.67, 33.33, 50 ms.
    std::vector<QString> order;
    auto frame = scheduler().onFrame([&] { order.push_back(u"f"_s); });
    scheduler().callLater(20ms, [&] { order.push_back(u"t20"_s); });
    scheduler().callLater(40ms, [&] { order.push_back(u"t40"_s); });
    advance(50ms);
    EXPECT_EQ(order, (std::vector<QString>{"f", "t20", "f", "t40", "f"}));
    scheduler().removeFrame(frame);
    advance(100ms);
    EXPECT_EQ(order.size(), 5u);
    EXPECT_EQ(scheduler().pendingCount(), 0u) << "no frames are queued without listeners";
}

TEST_F(SchedulerTest, FramesKeepTheirRateOverALongRun) {
    // Frame times that land on the grid after rounding must not repeat at once.
    int frames = 0;
    scheduler().onFrame([&] { ++frames; });
    advance(100ms);
    advance(10000ms);
    // 10,100 ms at 60 frames a second make 606 frames; frames repeated at the same time would push
    // the count past the tolerance of one.
    EXPECT_NEAR(frames, 606, 1);
}

TEST_F(SchedulerTest, FrameListenerAddedDuringAFrameWaitsForTheNext) {
    int first = 0, second = 0;
    scheduler().onFrame([&] {
        if (first++ == 0) scheduler().onFrame([&] { ++second; });
    });
    advance(1000ms / 60.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    advance(1000ms / 60.0);
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, WallClockIsSettableAndMovesWithVirtualTime) {
    // 45 seconds from 23:59:30 cross midnight, so the date must move too.
    QDateTime start(QDate(2027, 3, 1), QTime(23, 59, 30), Qt::UTC);
    scheduler().setWallNow(start);
    advance(45000ms);
    EXPECT_EQ(scheduler().wallNow(), start.addSecs(45));
}

TEST_F(SchedulerTest, AdvanceUntilStopsWhenThePredicateHolds) {
    bool done = false;
    scheduler().callLater(250ms, [&] { done = true; });
    EXPECT_TRUE(scheduler().advanceUntil([&] { return done; }, 1000ms));
    EXPECT_LT(scheduler().now(), 300);
    // A predicate that never holds ends the wait at the limit, with false.
    EXPECT_FALSE(scheduler().advanceUntil([] { return false; }, 100ms));
}

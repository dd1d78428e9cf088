/*
 * Checks the combinators that join, time, repeat and cancel tasks. The tests settle TaskSource
 * objects by hand, in a chosen order, and look at the combined task between the steps. Deferred
 * work and timers run only when advance() moves the clock, and advance(0ms) runs what is already
 * due, so a check before it shows that nothing happened inside the call.
 */
#include "support/AsyncFixture.h"

#include "hub/async/CancelToken.h"
#include "hub/async/EmptyTask.h"
#include "hub/async/TaskEx.h"
#include "hub/async/TaskInterop.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace hub;
using namespace std::chrono_literals;

namespace {

using CombinatorTest = AsyncTest;

// A wrapped value is complete at once unless deferral is asked for, while a wrapped fault is
// deferred unless that is turned off. The deferral leaves the caller time to attach a handler
// before the task faults.
TEST_F(CombinatorTest, WrapIsAtOnceAndWrapFaultDeferredByDefault) {
    EXPECT_TRUE(TaskEx::wrap(1)->isCompleted());
    auto later = TaskEx::wrap(1, true);
    EXPECT_TRUE(later->isRunning());
    auto fault = TaskEx::wrapFault(Error("no"));
    fault->catchWith([] {});
    EXPECT_TRUE(fault->isRunning());
    advance(0ms);
    EXPECT_TRUE(later->isCompleted());
    EXPECT_TRUE(fault->isFaulted());
    auto now = TaskEx::wrapFault(u"now"_s, false);
    now->catchWith([] {});
    EXPECT_TRUE(now->isFaulted());
}

// An empty list completes at once with an empty result. Otherwise results keep the position of
// their task: b settles first with 2, yet the list is 1, 2.
TEST_F(CombinatorTest, AwaitAllResultsInInputOrder) {
    EXPECT_EQ(TaskEx::awaitAll({})->result().toList().size(), 0);
    auto a = TaskSource::create(), b = TaskSource::create();
    auto all = TaskEx::awaitAll({a, b});
    b->setResult(2);
    EXPECT_TRUE(all->isRunning());
    a->setResult(1);
    EXPECT_EQ(all->result().toList(), QVariantList({1, 2}));
}

TEST_F(CombinatorTest, AwaitAllFaults) {
    // One fault among two: the fault itself.
    auto a = TaskSource::create(), b = TaskSource::create();
    auto one = TaskEx::awaitAll({a, b});
    a->setFault(u"a failed"_s);
    b->setResult(1);
    EXPECT_EQ(one->fault().toString(), "a failed");

    // Two of three, in the order they faulted; those settled before the call first.
    auto early = TaskSource::create(), x = TaskSource::create(), y = TaskSource::create();
    early->await([] {});
    early->setFault(u"early"_s);
    // early stands last in the list but has already faulted, so it is noted before y, which faults
    // only after the call.
    auto many = TaskEx::awaitAll({x, y, early});
    many->catchWith([] {});
    y->setFault(u"y"_s);
    // The wait ends here, with the last task. Had the first fault ended it, the causes would hold
    // just "early".
    x->setResult(0);
    auto aggregate = std::dynamic_pointer_cast<AggregateError>(asError(many->fault()));
    ASSERT_TRUE(aggregate);
    EXPECT_EQ(aggregate->causes(), QVariantList({"early", "y"}));
    EXPECT_EQ(aggregate->message(), "AggregateError: early, y");
    EXPECT_EQ(aggregate->toString(), "AggregateError:\r\nearly\r\ny");
}

TEST_F(CombinatorTest, AggregateErrorCollapseAndTraces) {
    // An aggregate with a single cause collapses to that cause, through both levels here. With two
    // causes, as below, it stays an aggregate.
    AggregateError nested(QVariantList{errorValue(AggregateError({u"deep"_s}))});
    EXPECT_EQ(nested.collapse().toString(), "deep");
    AggregateError two({errorValue(Error("e1")), u"plain"_s});
    EXPECT_TRUE(std::dynamic_pointer_cast<AggregateError>(asError(two.collapse())));
    // A cause that is a plain value has no stack trace, so "(none)" stands in its place.
    EXPECT_TRUE(two.getStackTraces().endsWith("\r\n---\r\nError: e1\r\n---\r\n(none)"));
}

TEST_F(CombinatorTest, AwaitAnyFollowsTheFirstToSettle) {
    // With no tasks nothing could ever settle the result, so the call raises an error, unlike
    // awaitAll with an empty list.
    EXPECT_EQ(raisedText([] { TaskEx::awaitAny({}); }), "tasks.length == 0");
    auto a = TaskSource::create(), b = TaskSource::create();
    auto any = TaskEx::awaitAny({a, b});
    // The first to settle decides, even with a fault; the later success of a changes nothing.
    b->setFault(u"b first"_s);
    a->setResult(1);
    EXPECT_EQ(any->fault().toString(), "b first");

    // The visit stops at the first settled task: later ones are not watched.
    auto settled = TaskEx::wrap(u"done"_s);
    auto watched = std::make_shared<TaskSource>();
    auto any2 = TaskEx::awaitAny({settled, watched});
    EXPECT_EQ(any2->result().toString(), "done");
    EXPECT_FALSE(watched->awaited());
}

TEST_F(CombinatorTest, WithTimeout) {
    auto slow = TaskSource::create();
    auto timed = TaskEx::withTimeout(slow, 100ms);
    timed->catchWith([] {});
    advance(99ms);
    EXPECT_TRUE(timed->isRunning());
    advance(1ms);
    ASSERT_TRUE(timed->isFaulted());
    EXPECT_EQ(asError(timed->fault())->message(), "Timeout");
    EXPECT_TRUE(slow->isRunning()) << "the task itself is not stopped";
    // The result arrives after the limit and cannot undo the timeout.
    slow->setResult(1);
    EXPECT_TRUE(timed->isFaulted());

    auto quick = TaskSource::create();
    auto timed2 = TaskEx::withTimeout(quick, 100ms);
    quick->setResult(2);
    // Goes past the 100 ms limit to show that it no longer affects a task that finished in time.
    advance(200ms);
    EXPECT_EQ(timed2->result().toInt(), 2);
}

TEST_F(CombinatorTest, ManyAndOrderedByCompletion) {
    auto started = TaskEx::startMany(
        {1, 2, 3}, [](const QVariant& v) { return TaskEx::wrap(v.toInt() * 10); });
    EXPECT_EQ(started->result().toList(), QVariantList({10, 20, 30}));

    auto a = TaskSource::create(), b = TaskSource::create();
    // Subtraction makes the order visible: 5 - 1 = 4 in input order, where completion order would
    // give -4.
    auto summed = TaskEx::continueWithMany(
        {a, b}, [](const QVariantList& r) { return r[0].toInt() - r[1].toInt(); });
    auto bound = TaskEx::bindMany(
        {a, b}, [](const QVariantList& r) { return TaskEx::wrap(r[0].toInt() + r[1].toInt()); });
    // Slots are filled as tasks settle: b finishes first, so slot 0 gets 1 and slot 1 waits for a.
    auto ordered = TaskEx::orderedByCompletion({a, b});
    b->setResult(1);
    EXPECT_EQ(ordered[0]->result().toInt(), 1);
    EXPECT_TRUE(ordered[1]->isRunning());
    a->setResult(5);
    EXPECT_EQ(ordered[1]->result().toInt(), 5);
    EXPECT_EQ(summed->result().toInt(), 4);
    EXPECT_EQ(bound->result().toInt(), 6);
}

TEST_F(CombinatorTest, DoWhileRunsPassesUntilFalseOrFault) {
    int passes = 0;
    // The condition is true for passes 1 and 2 and false for pass 3. At 10 ms each the loop ends
    // at 30 ms, so at 25 ms it is still in its third pass, and its result is the last pass's
    // false.
    auto loop = TaskEx::doWhile([&] { return TaskInterop::delay(10ms, ++passes < 3); });
    advance(25ms);
    EXPECT_TRUE(loop->isRunning());
    advance(5ms);
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(loop->result().toBool());

    int failing = 0;
    // These passes are settled when returned, so the loop reaches the fault in pass 2 without the
    // clock moving.
    auto faulted = TaskEx::doWhile([&]() -> TaskPtr {
        if (++failing == 2) return TaskEx::wrapFault(u"pass 2"_s, false);
        return TaskEx::wrap(true);
    });
    EXPECT_EQ(faulted->fault().toString(), "pass 2");
}

TEST_F(CombinatorTest, CancelDefersEachCallbackOnce) {
    auto token = CancelTokenSource::create();
    QStringList calls;
    token->onCancelled([&] { calls << "first"; });
    token->onCancelled([&] { calls << "second"; });
    EXPECT_EQ(token->toString(), "Not Cancelled");
    token->cancel();
    // Cancelling again is harmless: each callback still runs once.
    token->cancel();
    EXPECT_TRUE(calls.isEmpty()) << "nothing runs inside cancel()";
    EXPECT_TRUE(token->isCancelled());
    EXPECT_EQ(token->toString(), "Cancelled");
    // A callback added after the cancel is deferred as well, and runs behind those added earlier.
    token->onCancelled([&] { calls << "late"; });
    EXPECT_TRUE(calls.isEmpty());
    advance(0ms);
    EXPECT_EQ(calls, QStringList({"first", "second", "late"}));
    EXPECT_EQ(raisedText([&] { token->onCancelled(nullptr); }), "callback == null");
}

TEST_F(CombinatorTest, DeferAndDelayRunInOrder) {
    QStringList order;
    // Started first but due last: the order follows the due time, and among deferred tasks the
    // order of the calls.
    TaskInterop::delay(5ms, 1)->continueWith([&] { order << "delay"; });
    TaskInterop::defer(u"a"_s)->continueWith([&](const QVariant& v) { order << v.toString(); });
    TaskInterop::defer(u"b"_s)->continueWith([&](const QVariant& v) { order << v.toString(); });
    EXPECT_TRUE(order.isEmpty());
    advance(0ms);
    EXPECT_EQ(order, QStringList({"a", "b"}));
    advance(5ms);
    EXPECT_EQ(order, QStringList({"a", "b", "delay"}));
}

}  // namespace

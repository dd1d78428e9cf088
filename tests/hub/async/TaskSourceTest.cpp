/*
 * Exercises the settle-once life of a task: running, then completed or faulted, with cancellation
 * as one kind of fault. Continuations run synchronously inside the call that settles the task, or
 * at once if it has already settled, and each chaining call on a TaskSource gives a new task that
 * carries the callback's result or the fault onward. So most tests need no clock. Those that read
 * the fault log advance the fixture's time first, because an unattended fault is only reported in
 * a later turn. EmptyTask is the contrast: it has no state and returns null from every chaining
 * call.
 */
#include "support/AsyncFixture.h"

#include "hub/async/EmptyTask.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace hub;
using namespace std::chrono_literals;

namespace {

using TaskSourceTest = AsyncTest;

TEST_F(TaskSourceTest, SettlesOnceAndKeepsTheFirstOutcome) {
    auto task = TaskSource::create();
    EXPECT_TRUE(task->isRunning());
    EXPECT_EQ(task->toString(), "Incomplete Task");
    EXPECT_TRUE(task->trySetResult(7));
    // The try forms report a lost race with false, whereas setResult and setCancelled raise.
    // Either way the 7 stored first stays.
    EXPECT_FALSE(task->trySetResult(8));
    EXPECT_FALSE(task->trySetFault(u"late"_s));
    EXPECT_EQ(raisedText([&] { task->setResult(9); }), "Task is already set.");
    EXPECT_EQ(raisedText([&] { task->setCancelled(); }), "Task is already set.");
    EXPECT_EQ(task->result().toInt(), 7);
    EXPECT_TRUE(task->isCompleted());
    EXPECT_EQ(task->toString(), "Completed Task: 7");
}

TEST_F(TaskSourceTest, ResultAndFaultRefuseTheWrongState) {
    auto running = TaskSource::create();
    EXPECT_EQ(raisedText([&] { running->result(); }),
              "Task's result can't be accessed because the task is still running.");
    EXPECT_EQ(raisedText([&] { running->fault(); }),
              "Task's fault can't be accessed because the task is still running.");
    auto done = TaskSource::create();
    done->setResult(u"ok"_s);
    EXPECT_EQ(raisedText([&] { done->fault(); }),
              "Task's fault can't be accessed because the task completed successfully. The "
              "result: ok");
    auto failed = TaskSource::create();
    // Attached before the fault is set, so that this fault counts as attended.
    failed->catchWith([] {});
    failed->setFault(u"broken"_s);
    EXPECT_EQ(raisedText([&] { failed->result(); }),
              "Task's result can't be accessed because the task faulted. The fault: broken");
    EXPECT_EQ(failed->toString(), "Faulted Task: broken");
}

TEST_F(TaskSourceTest, CancelledIsAFaultWithTaskCancelledError) {
    auto task = TaskSource::create();
    task->await([] {});
    EXPECT_TRUE(task->trySetCancelled());
    EXPECT_TRUE(task->isFaulted());
    EXPECT_TRUE(task->isCancelled());
    EXPECT_EQ(asError(task->fault())->message(), "Task Cancelled");
    auto other = TaskSource::create();
    other->await([] {});
    // Same text as a real cancellation but a plain Error: the kind of the fault decides
    // isCancelled, not its message.
    other->setFault(Error(u"Task Cancelled"_s));
    EXPECT_FALSE(other->isCancelled());
}

TEST_F(TaskSourceTest, ContinuationsRunInsideTheSettlingCallInOrder) {
    auto task = TaskSource::create();
    QStringList order;
    task->await([&] { order << "a"; });
    task->continueWith([&](const QVariant& v) { order << "b" + v.toString(); });
    // A completed task skips its fault handlers, so "never" must not show up between "b1" and "c".
    task->catchWith([&] { order << "never"; });
    task->await([&] {
        order << "c";
        // Attached while settling: runs at once.
        task->await([&] { order << "nested"; });
        order << "c-end";
    });
    // All callbacks finish before setResult returns, which is why "returned" comes last. Code that
    // settles a task must therefore expect callbacks to run in the middle of its own work.
    task->setResult(u"1"_s);
    order << "returned";
    EXPECT_EQ(order, QStringList({"a", "b1", "c", "nested", "c-end", "returned"}));
}

TEST_F(TaskSourceTest, AwaitOnSettledTaskRunsBeforeItReturns) {
    auto task = TaskSource::create();
    task->setResult(1);
    bool ran = false;
    auto next = task->await([&] {
        ran = true;
        // The callback's return value becomes the result of the task that await returned.
        return 42;
    });
    EXPECT_TRUE(ran);
    ASSERT_TRUE(next->isCompleted());
    EXPECT_EQ(next->result().toInt(), 42);
}

TEST_F(TaskSourceTest, ChainingOutcomes) {
    auto ok = TaskSource::create();
    ok->setResult(5);
    auto failed = TaskSource::create();
    failed->setFault(u"bad"_s);
    bool called = false;

    // With no fault to handle, the returned task still completes, but with an invalid QVariant
    // instead of the 5.
    auto caught = ok->catchWith([&](const QVariant&) { called = true; });
    EXPECT_TRUE(caught->isCompleted());
    EXPECT_FALSE(caught->result().isValid()) << "a completed source passes no result on";

    // The opposite case: the callback is skipped and the fault "bad" moves on to the new task
    // unchanged.
    auto passed = failed->continueWith([&] { called = true; });
    ASSERT_TRUE(passed->isFaulted());
    EXPECT_EQ(passed->fault().toString(), "bad");
    EXPECT_FALSE(called);

    // A handler that returns normally ends the fault: its task completes with "bad!" rather than
    // faulting.
    auto handled = failed->catchWith([](const QVariant& f) { return f.toString() + "!"; });
    EXPECT_EQ(handled->result().toString(), "bad!");

    auto doubled = ok->continueWith([](const QVariant& v) { return v.toInt() * 2; });
    EXPECT_EQ(doubled->result().toInt(), 10);
}

TEST_F(TaskSourceTest, ErrorInContinuationFaultsOnlyItsOwnTask) {
    auto task = TaskSource::create();
    // The return type is spelled out because a body that only throws would be deduced as void.
    auto first = task->continueWith([]() -> QVariant { throw IllegalOperationError("boom"); });
    bool laterRan = false;
    // Hangs on task itself, not on first, so the throw in the earlier callback must not keep it
    // from running.
    task->await([&] { laterRan = true; });
    task->setResult(1);
    ASSERT_TRUE(first->isFaulted());
    auto error = std::dynamic_pointer_cast<IllegalOperationError>(asError(first->fault()));
    ASSERT_TRUE(error) << "the fault keeps its kind";
    EXPECT_EQ(error->message(), "boom");
    EXPECT_TRUE(laterRan);
}

TEST_F(TaskSourceTest, UnwrapAndBindFollowTheInnerTask) {
    auto outer = TaskSource::create();
    auto inner = TaskSource::create();
    // Taken before outer settles. Once outer holds a task, unwrapped waits for that one too, so it
    // is still running until inner gets its 3.
    auto unwrapped = outer->unwrap();
    outer->setResult(QVariant::fromValue(TaskPtr(inner)));
    EXPECT_TRUE(unwrapped->isRunning());
    inner->setResult(3);
    EXPECT_EQ(unwrapped->result().toInt(), 3);

    auto source = TaskSource::create();
    auto innerFault = TaskSource::create();
    // The callback returns a task, and bound takes over that task's outcome instead of holding the
    // task as its result.
    auto bound = source->bind([&](const QVariant&) { return innerFault; });
    source->setResult(1);
    innerFault->setFault(u"inner"_s);
    ASSERT_TRUE(bound->isFaulted());
    EXPECT_EQ(bound->fault().toString(), "inner");

    // An outer fault leaves no inner task to wait for, so it goes straight to the unwrapped task.
    auto faulted = TaskSource::create();
    auto unwrappedFault = faulted->unwrap();
    faulted->setFault(u"outer"_s);
    EXPECT_EQ(unwrappedFault->fault().toString(), "outer");
}

TEST_F(TaskSourceTest, UnwrapOfANonTaskNeverSettlesAndReportsTheFault) {
    auto outer = TaskSource::create();
    auto unwrapped = outer->unwrap();
    outer->setResult(5);
    advance(1ms);
    // A plain 5 neither completes nor faults the unwrapped task, so anything waiting on it keeps
    // waiting. The mistake shows in the log.
    EXPECT_TRUE(unwrapped->isRunning());
    EXPECT_TRUE(logContains("Attempted to unwrap a task that did not wrap a task."));
}

TEST_F(TaskSourceTest, SetFromTaskCopiesNowOrLater) {
    auto cancelled = TaskSource::create();
    cancelled->await([] {});
    cancelled->setCancelled();
    auto copy = TaskSource::create();
    copy->await([] {});
    copy->setFromTask(cancelled);
    EXPECT_TRUE(copy->isCancelled());

    auto running = TaskSource::create();
    auto later = TaskSource::create();
    // The source is still running, so the copy is put off and happens inside running->setResult
    // below.
    later->setFromTask(running);
    EXPECT_TRUE(later->isRunning());
    running->setResult(u"x"_s);
    EXPECT_EQ(later->result().toString(), "x");

    auto strict = TaskSource::create();
    // With true as the second argument a source that has not settled is refused instead of waited
    // for.
    EXPECT_EQ(raisedText([&] { strict->setFromTask(TaskSource::create(), true); }),
              "Task expected to be completed or faulted.");
}

TEST_F(TaskSourceTest, MissingCallbacksAreRefused) {
    auto task = TaskSource::create();
    EXPECT_EQ(raisedText([&] { task->await(nullptr); }), "callback == null");
    EXPECT_EQ(raisedText([&] { task->continueWith(Callback1()); }), "callback == null");
    EXPECT_EQ(raisedText([&] { task->catchWith(nullptr); }), "callback == null");
    EXPECT_EQ(raisedText([&] { task->await(Callback0()); }), "callback == null");
}

TEST_F(TaskSourceTest, UnattendedFaultWritesExactlyOneLine) {
    {
        auto lonely = TaskSource::create();
        // The test's only handle goes away at the end of this block, before the check has run. The
        // report must still come.
        lonely->setFault(IllegalOperationError("lost"));
    }
    EXPECT_EQ(unhandledLines(), 0) << "the check waits for a later turn";
    advance(0ms);
    EXPECT_EQ(unhandledLines(), 1);
    EXPECT_TRUE(logContains("Task fault may not have been handled: IllegalOperationError: lost"));
    EXPECT_FALSE(logContains("*** "));
    advance(100ms);
    EXPECT_EQ(unhandledLines(), 1);
}

TEST_F(TaskSourceTest, FaultAttendedInTheSameTurnWritesNothing) {
    auto before = TaskSource::create();
    // The callback only handles success, so the fault "x" passes to the task returned here.
    // Nothing is attached to that one, and it accounts for the single line expected below.
    before->continueWith([] {});  // attached before: its continuation task gets the fault
    auto after = TaskSource::create();
    after->setFault(u"later attended"_s);
    // Comes after setFault but before the turn ends, which is early enough to count as attended.
    after->catchWith([] {});
    before->setFault(u"x"_s);
    advance(0ms);
    // Only `before`'s continuation task faulted with nothing attached to it.
    EXPECT_EQ(unhandledLines(), 1);
    EXPECT_TRUE(logContains("Task fault may not have been handled: x"));
    EXPECT_FALSE(logContains("later attended"));
}

TEST_F(TaskSourceTest, EmptyTaskNeverSettlesNorCallsBack) {
    EmptyTask empty;
    EXPECT_FALSE(empty.isRunning());
    EXPECT_FALSE(empty.isCompleted());
    EXPECT_FALSE(empty.isFaulted());
    EXPECT_FALSE(empty.isCancelled());
    EXPECT_FALSE(empty.result().isValid());
    EXPECT_FALSE(empty.fault().isValid());
    bool called = false;
    // Null instead of a task: a caller that may hold an EmptyTask can't chain on what these calls
    // return.
    EXPECT_EQ(empty.await([&] { called = true; }), nullptr);
    EXPECT_EQ(empty.continueWith([&] { called = true; }), nullptr);
    EXPECT_EQ(empty.catchWith([&] { called = true; }), nullptr);
    EXPECT_EQ(empty.unwrap(), nullptr);
    advance(1000ms);
    EXPECT_FALSE(called);
}

}  // namespace

/*
 * Checks the order in which a TaskController starts, parks, refuses and cancels tasks, and the
 * priority queue and hash table on their own. Each JournalTask writes its name to a shared list
 * when it starts, so a test compares that list with the expected order and reads the phases of
 * tasks that did not start. Tasks normally run until the test ends them with complete(), error()
 * or cancel(), and that end is what lets the controller start the next one. Several tests lower
 * the limit of active tasks to one so that a queue builds up behind a single running task.
 */
#include "hub/signalr/tasks/AbstractQueueTask.h"
#include "hub/signalr/tasks/queue/PriorityQueue.h"
#include "hub/signalr/tasks/queue/TaskController.h"
#include "hub/signalr/utils/HashTable.h"

#include "support/ContextFixture.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace hub;

namespace {

// A task that records its start in a shared journal and, when asked, ends
// inside its own start.
class JournalTask : public AbstractQueueTask {
public:
    // The journal is kept by reference and must outlive the task. The parameters come in another
    // order than in the base class, which takes the type first and the blocker flag last.
    JournalTask(QStringList& journal, QString name, unsigned priority = 5, bool blocker = false,
                QString type = u"job"_s, QVariant uid = {}, bool selfOverride = false)
        : AbstractQueueTask(std::move(type), priority, std::move(uid), selfOverride, blocker),
          _journal(journal),
          _name(std::move(name)) {}
    bool ready() const override { return isReady; }
    // The name is noted before the base class starts the task, so the journal shows the order of
    // starts. With endAtOnce the task is finished before start() returns to its caller.
    void start() override {
        _journal << _name;
        AbstractQueueTask::start();
        if (endAtOnce) complete();
    }
    void overrides(QStringList types) { currentOverrides = std::move(types); }
    // The flag is set before the event goes out, so a listener that asks ready() during the
    // dispatch already gets true.
    void becomeReady() {
        isReady = true;
        TaskEvent e(TaskEvent::TASK_READY);
        dispatchEvent(e);
    }
    bool isReady = true;
    bool endAtOnce = false;

private:
    QStringList& _journal;
    QString _name;
};

class TaskQueueTest : public testsupport::ContextTest {
protected:
    std::shared_ptr<JournalTask> task(QString name, unsigned priority = 5, bool blocker = false) {
        return std::make_shared<JournalTask>(started, std::move(name), priority, blocker);
    }
    // Declared before the controller and thus destroyed after it, so tasks the controller still
    // holds never refer to a dead journal.
    QStringList started;
    TaskController controller;
};

TEST(PriorityQueueTest, LowerFirstAndEqualInAddedOrder) {
    // Items added without a number share a default priority, which the result shows to come after
    // 0 and 1.
    PriorityQueue<QString> queue;
    queue.addItem("a");
    queue.addItem("b");
    queue.addItem("one", 1);
    queue.addItem("c");
    queue.addItem("zero", 0);
    queue.addItem("one-later", 1);
    EXPECT_EQ(*queue.peek(), "zero");
    // All six are still there, because peek() does not remove the item it returns.
    EXPECT_EQ(queue.length(), 6u);
    QStringList out;
    while (auto item = queue.next()) out << *item;
    EXPECT_EQ(out, QStringList({"zero", "one", "one-later", "a", "b", "c"}));
    EXPECT_FALSE(queue.hasItems());
    EXPECT_FALSE(queue.next().has_value());
}

TEST(HashTableTest, KeepsFirstAddedOrderAndReplacesValues) {
    // Two pointers to equal values, so a table that compared the pointed-to numbers would end up
    // with a single key.
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(1);
    HashTable<std::shared_ptr<int>, QString> table;
    table.addItem(a, "first");
    table.addItem(b, "second");
    table.addItem(a, "replaced");
    EXPECT_EQ(table.length(), 2u);
    // Adding a again replaced its value but left it in first place.
    EXPECT_EQ(table.getAllKeys(), (std::vector<std::shared_ptr<int>>{a, b}));
    EXPECT_EQ(*table.get(a), "replaced");
    table.remove(a);
    EXPECT_FALSE(table.containsKey(a)) << "keys compare by identity";
    EXPECT_TRUE(table.containsKey(b));
}

TEST_F(TaskQueueTest, LimitOfTwoRunsTwoAndTheThirdWaits) {
    auto a = task("a"), b = task("b"), c = task("c");
    controller.addTask(a);
    controller.addTask(b);
    controller.addTask(c);
    EXPECT_EQ(started, QStringList({"a", "b"}));
    EXPECT_EQ(c->phase(), TaskEvent::TASK_QUEUED);
    // Ending either active task is enough. Here the second one frees the place that c takes.
    b->complete();
    EXPECT_EQ(started, QStringList({"a", "b", "c"}));
}

TEST_F(TaskQueueTest, BlockerRunsBesideTheActiveTaskAndHoldsTheRest) {
    auto a = task("a"), blocker = task("blocker", 5, true), c = task("c");
    controller.addTask(a);
    controller.addTask(blocker);
    controller.addTask(c);
    // The blocker takes the second of the two places. From then on nothing else starts, whatever
    // places are free.
    EXPECT_EQ(started, QStringList({"a", "blocker"}));
    a->complete();
    EXPECT_EQ(started.size(), 2) << "no task starts while the blocker runs";
    // A failing blocker lifts the block just as a completed one would, and c can start.
    blocker->error();
    EXPECT_EQ(started, QStringList({"a", "blocker", "c"}));
    EXPECT_FALSE(controller.blocked());
}

TEST_F(TaskQueueTest, BlockerEndingInsideItsStartLiftsItsOwnBlock) {
    controller.setActiveTaskLimit(1);
    std::vector<std::shared_ptr<JournalTask>> tasks;
    for (QString name : {"m1", "m2", "m3"}) {
        tasks.push_back(task(name, 5, true));
        // Each blocker ends while the controller is still inside its start() call. If the block
        // were set after that call, or not lifted, m2 and m3 would never run.
        tasks.back()->endAtOnce = true;
    }
    for (auto& t : tasks) controller.addTask(t);
    EXPECT_EQ(started, QStringList({"m1", "m2", "m3"}));
    EXPECT_FALSE(controller.blocked());
    EXPECT_TRUE(controller.activeTasks().empty());
}

TEST_F(TaskQueueTest, TaskCancelledWhileQueuedNeverStarts) {
    auto a = task("a"), b = task("b"), c = task("c"), d = task("d");
    controller.addTask(a);
    controller.addTask(b);
    controller.addTask(c);
    controller.addTask(d);
    // c stands before d in the queue, so the place freed by a would have been its own. The
    // cancelled task is passed over and d starts.
    c->cancel();
    a->complete();
    EXPECT_EQ(started, QStringList({"a", "b", "d"}));
}

TEST_F(TaskQueueTest, NotReadyIsParkedAndComesBackAtPriorityOne) {
    controller.setActiveTaskLimit(1);
    auto first = task("first"), late = task("late", 5), x = task("x", 5), y = task("y", 5);
    late->isReady = false;
    controller.addTask(first);
    controller.addTask(late);
    controller.addTask(x);
    controller.addTask(y);
    // late is next in line but not ready, so it is set aside and x gets the only place.
    first->complete();
    EXPECT_EQ(late->phase(), TaskEvent::TASK_WAITING_FOR_READY);
    EXPECT_EQ(started, QStringList({"first", "x"}));
    // late goes back into the queue with priority 1 in place of its 5. It still has to wait for x,
    // which holds the only place.
    late->becomeReady();
    EXPECT_EQ(late->phase(), TaskEvent::TASK_WAITING_FOR_READY) << "queued, not yet started";
    x->complete();
    EXPECT_EQ(started, QStringList({"first", "x", "late"})) << "ahead of y at priority 5";
}

TEST_F(TaskQueueTest, SelfOverrideRefusesTheSameUidAndCancelsOthers) {
    controller.setActiveTaskLimit(1);
    // All tasks made here have the type "sync" and override their own type, so only the uid tells
    // them apart.
    auto make = [&](QString name, QVariant uid) {
        return std::make_shared<JournalTask>(started, name, 5, false, "sync", uid, true);
    };
    // Holds the single place, so the "sync" tasks meet in the queue and not while running.
    auto running = task("running");
    auto older = make("older", 1), same = make("same", 1), other = make("other", 2);
    controller.addTask(running);
    controller.addTask(older);
    // The uid 1 is already queued, so the newcomer is ignored and the older task keeps its place.
    controller.addTask(same);
    EXPECT_EQ(same->phase(), TaskEvent::TASK_IGNORED);
    EXPECT_EQ(older->phase(), TaskEvent::TASK_QUEUED);
    // A different uid, 2, wins over the queued task with uid 1, which is cancelled and leaves the
    // queue.
    controller.addTask(other);
    EXPECT_EQ(older->phase(), TaskEvent::TASK_CANCEL);
    EXPECT_EQ(controller.taskQueue().items(), std::vector<QueueTaskPtr>({other}));
    running->complete();
    EXPECT_EQ(started, QStringList({"running", "other"}));
}

TEST_F(TaskQueueTest, OverrideListCancelsQueuedAndActiveTasksOfThoseTypes) {
    auto active = std::make_shared<JournalTask>(started, "active", 5, false, "refresh");
    auto queued1 = std::make_shared<JournalTask>(started, "q1", 5, false, "refresh");
    auto keep = std::make_shared<JournalTask>(started, "keep", 5, false, "other");
    auto filler = task("filler");
    // active and filler fill the two places, so queued1 and keep wait. This gives the override one
    // running and one queued "refresh" task to cancel.
    controller.addTask(active);
    controller.addTask(filler);
    controller.addTask(queued1);
    controller.addTask(keep);
    auto reset = std::make_shared<JournalTask>(started, "reset", 5, false, "reset");
    reset->overrides({"refresh"});
    controller.addTask(reset);
    EXPECT_EQ(active->phase(), TaskEvent::TASK_CANCEL);
    EXPECT_EQ(queued1->phase(), TaskEvent::TASK_CANCEL);
    // The active place freed by the cancellation went to the next queued task.
    EXPECT_EQ(started, QStringList({"active", "filler", "keep"}));
    // keep is still running, so this second place is the one that lets reset start.
    filler->complete();
    EXPECT_EQ(started.last(), "reset");
}

// A group of the test: hands out its tasks in order.
class Group : public IQueueTaskGroup {
public:
    // The group is never parked as not ready, so the test sees just the handing out of its tasks.
    bool ready() const override { return true; }
    QString phase() const override { return _phase; }
    unsigned priority() const override { return 5; }
    QString type() const override { return "group"; }
    QStringList taskOverrides() const override { return {}; }
    QVariant uid() const override { return {}; }
    bool isBlocker() const override { return false; }
    bool selfOverride() const override { return false; }
    void setSelfOverride(bool) override {}
    void start() override {
        ++starts;
        _phase = TaskEvent::TASK_START;
    }
    void pause() override {}
    void cancel() override { _phase = TaskEvent::TASK_CANCEL; }
    void inQueue() override { _phase = TaskEvent::TASK_QUEUED; }
    void inWaitingForReady() override {}
    void ignore() override {}
    bool hasTask() const override { return !_tasks.empty(); }
    void addTask(QueueTaskPtr t) override { _tasks.push_back(std::move(t)); }
    std::vector<QueueTaskPtr> tasks() const override { return _tasks; }
    void setTasks(std::vector<QueueTaskPtr> t) override { _tasks = std::move(t); }
    // Compares pointers and does nothing when the task is not in the group.
    void removeTask(const QueueTaskPtr& t) override { std::erase(_tasks, t); }
    void removeAllTasks() override { _tasks.clear(); }
    // Removes the task it returns, which is how hasTask() turns false in the end. The group must
    // not be empty, so hasTask() has to be asked first.
    QueueTaskPtr next() override {
        auto t = _tasks.front();
        _tasks.erase(_tasks.begin());
        return t;
    }
    int starts = 0;

private:
    QString _phase = "TASK_CREATED";
    std::vector<QueueTaskPtr> _tasks;
};

TEST_F(TaskQueueTest, GroupAtTheHeadIsStartedOnceAndHandsOutItsTasks) {
    controller.setActiveTaskLimit(1);
    auto group = std::make_shared<Group>();
    auto g1 = task("g1"), g2 = task("g2"), after = task("after");
    group->addTask(g1);
    group->addTask(g2);
    controller.addTask(group);
    controller.addTask(after);
    // Adding the group starts it and its first task. g2 comes before after, because the group
    // stays at the head while it still has tasks.
    EXPECT_EQ(started, QStringList({"g1"}));
    g1->complete();
    g2->complete();
    EXPECT_EQ(started, QStringList({"g1", "g2", "after"}));
    // The group gave out two tasks but was started just once, and the emptied group has left the
    // queue.
    EXPECT_EQ(group->starts, 1);
    EXPECT_FALSE(controller.taskQueue().hasItems());
}

}  // namespace

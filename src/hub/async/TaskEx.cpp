/*
 * Builds new tasks out of given ones: each combinator attaches continuations with await and
 * settles a fresh TaskSource from them. startMany, continueWithMany and bindMany go through
 * awaitAll, so its treatment of empty lists, null entries and faults holds for them too. Progress
 * is kept in shared heap objects that the continuations own, since these can run after the
 * building call has returned. The counters have no lock, so the tasks must settle on one thread.
 */
#include "hub/async/TaskEx.h"

#include "hub/async/Util.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

using namespace Qt::StringLiterals;

namespace hub {

namespace TaskEx {

namespace {
void requireTasks(const std::vector<TaskPtr>& tasks) {
    for (const auto& task : tasks)
        if (!task) throw ArgumentError(u"tasks == null"_s);
}
}  // namespace

TaskPtr wrap(const QVariant& value, bool deferred) {
    auto task = TaskSource::create();
    if (deferred)
        Util::defer([task, value] { task->trySetResult(value); });
    else
        task->setResult(value);
    return task;
}

TaskPtr wrapFault(const QVariant& error, bool deferred) {
    auto task = TaskSource::create();
    if (deferred)
        Util::defer([task, error] { task->trySetFault(error); });
    else
        task->setFault(error);
    return task;
}

TaskPtr awaitAll(const std::vector<TaskPtr>& tasks) {
    requireTasks(tasks);
    if (tasks.empty()) return wrap(QVariantList());
    struct State {
        TaskSourcePtr out = TaskSource::create();
        QVariantList results;
        QVariantList faults;
        std::size_t remaining = 0;
    };
    auto state = std::make_shared<State>();
    // The full count is set before the first await, because an already settled task runs its
    // continuation inside await. A count raised task by task would reach zero too early.
    state->remaining = tasks.size();
    // Each slot exists up front, so results can land by index in whatever order the tasks end.
    // With three tasks, the last one ending first writes results[2] and leaves remaining at 2.
    for (std::size_t i = 0; i < tasks.size(); ++i) state->results.append(QVariant());
    auto out = state->out;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // A bare pointer, as the task itself holds this continuation; a shared one would form a
        // ring for as long as the task runs.
        ITask* task = tasks[i].get();
        task->await([state, task, i] {
            if (task->isCompleted())
                state->results[int(i)] = task->result();
            else
                state->faults.append(task->fault());
            if (--state->remaining > 0) return;
            if (state->faults.isEmpty())
                state->out->setResult(state->results);
            else
                state->out->setFault(AggregateError(state->faults).collapse());
        });
    }
    return out;
}

TaskPtr awaitAny(const std::vector<TaskPtr>& tasks) {
    requireTasks(tasks);
    if (tasks.empty()) throw ArgumentError(u"tasks.length == 0"_s);
    auto out = TaskSource::create();
    for (const auto& t : tasks) {
        ITask* task = t.get();
        task->await([out, task] {
            // setFromTask throws on a settled target, so later finishers must stop here. The
            // pointer with the empty deleter is read only during the call.
            if (out->isRunning()) out->setFromTask(TaskPtr(task, [](ITask*) {}), true);
        });
        if (!out->isRunning()) break;
    }
    return out;
}

TaskPtr withTimeout(const TaskPtr& task, platform::Millis timeoutMilliseconds) {
    auto out = TaskSource::create();
    auto& scheduler = platform::Context::current().scheduler();
    // The timer is made before await, since the continuation needs its handle and runs at once if
    // the task has already settled.
    auto timer = scheduler.callLater(Util::runScope(), timeoutMilliseconds, [out] {
        out->trySetFault(IllegalOperationError(u"Timeout"_s));
    });
    ITask* source = task.get();
    task->await([out, source, timer, &scheduler] {
        scheduler.cancel(timer);
        if (out->isRunning()) out->setFromTask(TaskPtr(source, [](ITask*) {}), true);
    });
    return out;
}

TaskPtr startMany(const QVariantList& items, const std::function<TaskPtr(const QVariant&)>& start) {
    std::vector<TaskPtr> tasks;
    for (const auto& item : items) tasks.push_back(start(item));
    return awaitAll(tasks);
}

TaskPtr continueWithMany(const std::vector<TaskPtr>& tasks,
                         std::function<QVariant(const QVariantList&)> callback) {
    if (!callback) throw ArgumentError(u"callback == null"_s);
    // If a task faults, continueWith passes the fault on and the callback is not called. An empty
    // task list calls it with an empty list.
    return awaitAll(tasks)->continueWith(
        [callback](const QVariant& results) { return callback(results.toList()); });
}

TaskPtr bindMany(const std::vector<TaskPtr>& tasks,
                 std::function<TaskPtr(const QVariantList&)> callback) {
    if (!callback) throw ArgumentError(u"callback == null"_s);
    return awaitAll(tasks)->bind(
        [callback](const QVariant& results) { return callback(results.toList()); });
}

std::vector<TaskPtr> orderedByCompletion(const std::vector<TaskPtr>& tasks) {
    requireTasks(tasks);
    auto outs = std::make_shared<std::vector<TaskSourcePtr>>();
    for (std::size_t i = 0; i < tasks.size(); ++i) outs->push_back(TaskSource::create());
    std::vector<TaskPtr> given(outs->begin(), outs->end());
    auto settled = std::make_shared<std::size_t>(0);
    for (const auto& t : tasks) {
        ITask* task = t.get();
        // The index moves on before setFromTask runs the slot's continuations, so a task settled
        // from inside them takes the next slot. If the third of three tasks ends first, given[0]
        // takes its outcome and settled becomes 1.
        task->await([outs, settled, task] {
            (*outs)[(*settled)++]->setFromTask(TaskPtr(task, [](ITask*) {}), true);
        });
    }
    return given;
}

namespace {
// The state of one doWhile. The continuation on the body's current task owns it, which keeps it
// alive after doWhile has returned.
struct Loop : std::enable_shared_from_this<Loop> {
    std::function<TaskPtr()> body;
    TaskSourcePtr out = TaskSource::create();

    void pass() {
        TaskPtr condition;
        try {
            condition = body();
        } catch (...) {
            out->trySetFault(currentFault());
            return;
        }
        if (!condition) {
            out->trySetFault(ArgumentError(u"loopBodyCondition gave no task"_s));
            return;
        }
        ITask* task = condition.get();
        auto self = shared_from_this();
        task->await([self, task] {
            // Results of true, true and false mean three calls of body, after which out completes
            // with false.
            if (task->isFaulted())
                self->out->trySetFault(task->fault());
            else if (task->result().toBool())
                self->pass();
            else
                self->out->trySetResult(false);
        });
    }
};
}  // namespace

TaskPtr doWhile(std::function<TaskPtr()> loopBodyCondition) {
    if (!loopBodyCondition) throw ArgumentError(u"callback == null"_s);
    auto loop = std::make_shared<Loop>();
    loop->body = std::move(loopBodyCondition);
    loop->pass();
    return loop->out;
}

}  // namespace TaskEx

}  // namespace hub

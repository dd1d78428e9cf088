/*
 * Admits tasks, starts them as slots allow and reacts when they become ready or end. A task goes
 * from the priority queue to the active table, or to the parked table until its ready event queues
 * it again. next() drives this and runs after each addition and each handled event. Tasks may
 * dispatch events inside cancel() or start(), so the tables are brought up to date before a start.
 */
#include "hub/signalr/tasks/queue/TaskController.h"

#include "hub/signalr/tasks/TaskEvent.h"

#include <set>

namespace hub {

TaskController::TaskController() = default;

TaskController::~TaskController() = default;

void TaskController::addTask(const QueueTaskPtr& task) {
    if (applyOverrides(task)) {
        task->inQueue();
        _taskQueue.addItem(task, task->priority());
    } else {
        task->ignore();
    }
    next();
}

bool TaskController::applyOverrides(const QueueTaskPtr& task) {
    const QStringList overrides = task->taskOverrides();
    if (overrides.isEmpty() && !task->selfOverride()) return true;

    // A copy is needed because cancel() can dispatch an event that re-enters next() and changes
    // both tables during the loops. It covers queued and active tasks, not parked ones.
    std::vector<QueueTaskPtr> snapshot = _taskQueue.items();
    for (const auto& active : _activeTasks.getAllKeys()) snapshot.push_back(active);
    std::set<IQueueTask*> cancelled;

    if (task->selfOverride()) {
        for (const auto& other : snapshot) {
            if (other->type() != task->type()) continue;
            // A task with the same type and uid that is already queued or active wins: the new one
            // is refused and addTask() ignores it.
            if (other->uid() == task->uid()) return false;
            other->cancel();
            cancelled.insert(other.get());
        }
    }
    for (const auto& other : snapshot) {
        // The set keeps a task from being cancelled twice when its type is also in the override
        // list.
        if (!overrides.contains(other->type()) || cancelled.count(other.get())) continue;
        other->cancel();
        cancelled.insert(other.get());
    }
    // Whatever a cancellation started meanwhile is active now and leaves the queue too.
    _taskQueue.removeIf([&](const QueueTaskPtr& queued) {
        return cancelled.count(queued.get()) || _activeTasks.containsKey(queued);
    });
    return true;
}

void TaskController::next() {
    while (!_blocked && _taskQueue.hasItems() && _activeTasks.length() < _activeLimit) {
        QueueTaskPtr head = *_taskQueue.peek();
        if (head->phase() == TaskEvent::TASK_CANCEL) {
            _taskQueue.next();
            continue;
        }
        QueueTaskPtr candidate;
        if (auto group = std::dynamic_pointer_cast<IQueueTaskGroup>(head)) {
            if (!group->hasTask()) {
                _taskQueue.next();
                continue;
            }
            // A group is only peeked at and stays at the head until it has no more tasks. With a
            // limit of 2 and three ready, non-blocking members, two start now and the third when
            // one of them ends.
            if (group->phase() != TaskEvent::TASK_START) group->start();
            candidate = group->next();
            if (!candidate) {  // a group that claims a task but gives none
                _taskQueue.next();
                continue;
            }
        } else {
            _taskQueue.next();
            candidate = head;
        }
        if (candidate->ready()) {
            // The block, the listeners and the active entry must precede start(). A task that ends
            // inside start() is then found in the table, and its end frees the slot and lifts the
            // block.
            _blocked = candidate->isBlocker();
            watch(candidate,
                  {TaskEvent::TASK_COMPLETE, TaskEvent::TASK_CANCEL, TaskEvent::TASK_ERROR});
            _activeTasks.addItem(candidate, true);
            candidate->start();
        } else {
            watch(candidate, {TaskEvent::TASK_READY});
            _notReadyQueue.addItem(candidate, true);
            candidate->inWaitingForReady();
        }
    }
}

void TaskController::handleTaskEvent(const QueueTaskPtr& task, const platform::Event& event) {
    if (event.type() == TaskEvent::TASK_READY) {
        if (!_notReadyQueue.containsKey(task)) return;
        _notReadyQueue.remove(task);
        unwatch(task);
        // Priority 1 puts a task that became ready ahead of those with the default 5, but behind
        // queued entries of priority 0 or 1.
        _taskQueue.addItem(task, 1);
        next();
        return;
    }
    if (!_activeTasks.containsKey(task)) return;
    _activeTasks.remove(task);
    unwatch(task);
    if (task->isBlocker()) _blocked = false;
    next();
}

void TaskController::watch(const QueueTaskPtr& task, const QStringList& types) {
    auto& scope = _listeners[task.get()];
    // Weak: the controller's own tables hold the task while it is watched.
    std::weak_ptr<IQueueTask> weak = task;
    for (const auto& type : types) {
        task->addEventListener(scope, type, [this, weak](platform::Event& event) {
            if (auto t = weak.lock()) handleTaskEvent(t, event);
        });
    }
}

void TaskController::unwatch(const QueueTaskPtr& task) {
    auto it = _listeners.find(task.get());
    if (it == _listeners.end()) return;
    it->second.clear();
    _listeners.erase(it);
}

}  // namespace hub

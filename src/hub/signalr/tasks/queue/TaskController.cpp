#include "hub/signalr/tasks/queue/TaskController.h"

#include "hub/signalr/tasks/events/TaskEvent.h"

#include <set>

TaskController::TaskController() = default;

TaskController::~TaskController() = default;

void TaskController::addTask(const QueueTaskPtr& task) {
    if (applyOverrides(task)) {
        task->inQueue();
        taskQueue_.addItem(task, task->priority());
    } else {
        task->ignore();
    }
    next();
}

bool TaskController::applyOverrides(const QueueTaskPtr& task) {
    const QStringList overrides = task->taskOverrides();
    if (overrides.isEmpty() && !task->selfOverride()) return true;

    std::vector<QueueTaskPtr> snapshot = taskQueue_.items();
    for (const auto& active : activeTasks_.getAllKeys()) snapshot.push_back(active);
    std::set<IQueueTask*> cancelled;

    if (task->selfOverride()) {
        for (const auto& other : snapshot) {
            if (other->type() != task->type()) continue;
            if (other->uid() == task->uid()) return false;
            other->cancel();
            cancelled.insert(other.get());
        }
    }
    for (const auto& other : snapshot) {
        if (!overrides.contains(other->type()) || cancelled.count(other.get())) continue;
        other->cancel();
        cancelled.insert(other.get());
    }
    // Whatever a cancellation started meanwhile is active now and leaves the queue too.
    taskQueue_.removeIf([&](const QueueTaskPtr& queued) {
        return cancelled.count(queued.get()) || activeTasks_.containsKey(queued);
    });
    return true;
}

void TaskController::next() {
    while (!blocked_ && taskQueue_.hasItems() && activeTasks_.length() < activeLimit_) {
        QueueTaskPtr head = *taskQueue_.peek();
        if (head->phase() == TaskEvent::TASK_CANCEL) {
            taskQueue_.next();
            continue;
        }
        QueueTaskPtr candidate;
        if (auto group = std::dynamic_pointer_cast<IQueueTaskGroup>(head)) {
            if (!group->hasTask()) {
                taskQueue_.next();
                continue;
            }
            if (group->phase() != TaskEvent::TASK_START) group->start();
            candidate = group->next();
            if (!candidate) {  // a group that claims a task but gives none
                taskQueue_.next();
                continue;
            }
        } else {
            taskQueue_.next();
            candidate = head;
        }
        if (candidate->ready()) {
            blocked_ = candidate->isBlocker();
            watch(candidate,
                  {TaskEvent::TASK_COMPLETE, TaskEvent::TASK_CANCEL, TaskEvent::TASK_ERROR});
            activeTasks_.addItem(candidate, true);
            candidate->start();
        } else {
            watch(candidate, {TaskEvent::TASK_READY});
            notReadyQueue_.addItem(candidate, true);
            candidate->inWaitingForReady();
        }
    }
}

void TaskController::handleTaskEvent(const QueueTaskPtr& task, const platform::Event& event) {
    if (event.type() == TaskEvent::TASK_READY) {
        if (!notReadyQueue_.containsKey(task)) return;
        notReadyQueue_.remove(task);
        unwatch(task);
        taskQueue_.addItem(task, 1);
        next();
        return;
    }
    if (!activeTasks_.containsKey(task)) return;
    activeTasks_.remove(task);
    unwatch(task);
    if (task->isBlocker()) blocked_ = false;
    next();
}

void TaskController::watch(const QueueTaskPtr& task, const QStringList& types) {
    auto& scope = listeners_[task.get()];
    // Weak: the controller's own tables hold the task while it is watched.
    std::weak_ptr<IQueueTask> weak = task;
    for (const auto& type : types) {
        task->addEventListener(scope, type, [this, weak](platform::Event& event) {
            if (auto t = weak.lock()) handleTaskEvent(t, event);
        });
    }
}

void TaskController::unwatch(const QueueTaskPtr& task) {
    auto it = listeners_.find(task.get());
    if (it == listeners_.end()) return;
    it->second.clear();
    listeners_.erase(it);
}

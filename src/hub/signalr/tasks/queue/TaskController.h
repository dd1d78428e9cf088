#pragma once

#include "hub/signalr/tasks/IQueueTask.h"
#include "hub/signalr/tasks/queue/PriorityQueue.h"
#include "hub/signalr/utils/HashTable.h"

#include "platform/events/EventDispatcher.h"

#include <map>

// Starts queued tasks in priority order under a limit of active tasks. A
// blocker holds every other task back while it runs; a task that is not ready
// is parked until its TASK_READY; a new task may override queued or active
// ones. Re-entrant: a task may end inside its own start.
class TaskController : public platform::EventDispatcher {
public:
    TaskController();
    ~TaskController() override;

    void addTask(const QueueTaskPtr& task);
    unsigned activeTaskLimit() const { return activeLimit_; }
    void setActiveTaskLimit(unsigned limit) { activeLimit_ = limit; }

    bool blocked() const { return blocked_; }
    const PriorityQueue<QueueTaskPtr>& taskQueue() const { return taskQueue_; }
    std::vector<QueueTaskPtr> activeTasks() const { return activeTasks_.getAllKeys(); }
    std::vector<QueueTaskPtr> parkedTasks() const { return notReadyQueue_.getAllKeys(); }

protected:
    // Answers whether the new task is accepted.
    bool applyOverrides(const QueueTaskPtr& task);
    void next();
    void handleTaskEvent(const QueueTaskPtr& task, const platform::Event& event);

private:
    void watch(const QueueTaskPtr& task, const QStringList& types);
    void unwatch(const QueueTaskPtr& task);

    PriorityQueue<QueueTaskPtr> taskQueue_;
    HashTable<QueueTaskPtr, bool> activeTasks_;
    HashTable<QueueTaskPtr, bool> notReadyQueue_;
    unsigned activeLimit_ = 2;
    bool blocked_ = false;
    std::map<IQueueTask*, platform::Scope> listeners_;
};

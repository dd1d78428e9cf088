#pragma once

#include "hub/signalr/tasks/IQueueTask.h"
#include "hub/signalr/tasks/queue/PriorityQueue.h"
#include "hub/signalr/utils/HashTable.h"

#include "platform/events/EventDispatcher.h"

#include <map>

namespace hub {

// Starts queued tasks in priority order under a limit of active tasks. A
// blocker holds every other task back while it runs; a task that is not ready
// is parked until its TASK_READY; a new task may override queued or active
// ones. Re-entrant: a task may end inside its own start.
class TaskController : public platform::EventDispatcher {
public:
    TaskController();
    ~TaskController() override;

    void addTask(const QueueTaskPtr& task);
    unsigned activeTaskLimit() const { return _activeLimit; }
    void setActiveTaskLimit(unsigned limit) { _activeLimit = limit; }

    bool blocked() const { return _blocked; }
    const PriorityQueue<QueueTaskPtr>& taskQueue() const { return _taskQueue; }
    std::vector<QueueTaskPtr> activeTasks() const { return _activeTasks.getAllKeys(); }
    std::vector<QueueTaskPtr> parkedTasks() const { return _notReadyQueue.getAllKeys(); }

protected:
    // Answers whether the new task is accepted.
    bool applyOverrides(const QueueTaskPtr& task);
    void next();
    void handleTaskEvent(const QueueTaskPtr& task, const platform::Event& event);

private:
    void watch(const QueueTaskPtr& task, const QStringList& types);
    void unwatch(const QueueTaskPtr& task);

    PriorityQueue<QueueTaskPtr> _taskQueue;
    HashTable<QueueTaskPtr, bool> _activeTasks;
    HashTable<QueueTaskPtr, bool> _notReadyQueue;
    unsigned _activeLimit = 2;
    bool _blocked = false;
    std::map<IQueueTask*, platform::Scope> _listeners;
};

}  // namespace hub

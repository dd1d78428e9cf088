#pragma once

#include "platform/events/EventDispatcher.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace hub {

// A unit of work of the task queue; it announces its phases as TaskEvents.
class IQueueTask : public platform::EventDispatcher {
public:
    // May start now; a task that must wait dispatches TASK_READY later.
    virtual bool ready() const = 0;
    virtual QString phase() const = 0;
    // Lower numbers go first.
    virtual unsigned priority() const = 0;
    virtual QString type() const = 0;
    virtual QStringList taskOverrides() const = 0;
    virtual QVariant uid() const = 0;
    virtual bool isBlocker() const = 0;
    virtual bool selfOverride() const = 0;
    virtual void setSelfOverride(bool on) = 0;

    virtual void start() = 0;
    virtual void pause() = 0;
    virtual void cancel() = 0;
    virtual void inQueue() = 0;
    virtual void inWaitingForReady() = 0;
    virtual void ignore() = 0;
};

using QueueTaskPtr = std::shared_ptr<IQueueTask>;

// A task that holds further tasks and hands them out one by one.
class IQueueTaskGroup : public IQueueTask {
public:
    virtual bool hasTask() const = 0;
    virtual void addTask(QueueTaskPtr task) = 0;
    virtual std::vector<QueueTaskPtr> tasks() const = 0;
    virtual void setTasks(std::vector<QueueTaskPtr> tasks) = 0;
    virtual void removeTask(const QueueTaskPtr& task) = 0;
    virtual void removeAllTasks() = 0;
    virtual QueueTaskPtr next() = 0;
};

}  // namespace hub

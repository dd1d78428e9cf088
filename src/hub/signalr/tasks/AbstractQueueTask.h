/*
 * Supplies queue tasks with their settings and phase reporting, leaving the real work to derived
 * classes. A derived start calls this one to announce the phase, does its work, and ends with
 * complete or error, whose events tell listeners the outcome.
 */
#pragma once

#include "hub/signalr/tasks/IQueueTask.h"
#include "hub/signalr/tasks/TaskEvent.h"

namespace hub {

// The base of queue tasks: each phase operation sets the phase and
// dispatches the TaskEvent of that name.
class AbstractQueueTask : public IQueueTask {
public:
    // The phase before any operation; it is set directly, without an event.
    static inline const QString TASK_CREATED = QStringLiteral("TASK_CREATED");

    // With the default of 5, a task given priority 3 goes ahead, as lower numbers go first.
    explicit AbstractQueueTask(QString type, unsigned priority = 5, QVariant uid = {},
                               bool selfOverride = false, bool blocker = false);

    bool ready() const override { return true; }
    QString phase() const override { return _phase; }
    unsigned priority() const override { return _priority; }
    QString type() const override { return _type; }
    QStringList taskOverrides() const override { return currentOverrides; }
    QVariant uid() const override { return _uid; }
    bool isBlocker() const override { return _blocker; }
    bool selfOverride() const override { return _selfOverride; }
    void setSelfOverride(bool on) override { _selfOverride = on; }

    void start() override { enter(TaskEvent::TASK_START); }
    void pause() override { enter(TaskEvent::TASK_PAUSE); }
    void cancel() override { enter(TaskEvent::TASK_CANCEL); }
    void inQueue() override { enter(TaskEvent::TASK_QUEUED); }
    void inWaitingForReady() override { enter(TaskEvent::TASK_WAITING_FOR_READY); }
    void ignore() override { enter(TaskEvent::TASK_IGNORED); }
    // These two are not in IQueueTask: the task itself reports its end, while the operations above
    // can be called through the interface.
    void complete() { enter(TaskEvent::TASK_COMPLETE); }
    void error() { enter(TaskEvent::TASK_ERROR); }

protected:
    void enter(const QString& phase);

    // Empty at first; derived classes fill it to change what taskOverrides gives.
    QStringList currentOverrides;

private:
    QString _type;
    unsigned _priority;
    QVariant _uid;
    bool _selfOverride;
    bool _blocker;
    QString _phase = TASK_CREATED;
};

}  // namespace hub

/*
 * Defines the event by which a queue task announces a change of phase. The type strings serve
 * twice: TaskController listens for some of them and also compares a task's phase() with
 * TASK_START and TASK_CANCEL, so both uses must keep the same values.
 */
#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace hub {

// A phase notice that a queue task dispatches on itself; it does not bubble.
class TaskEvent : public platform::Event {
public:
    static inline const QString TASK_READY = QStringLiteral("TASK_READY");
    static inline const QString TASK_COMPLETE = QStringLiteral("TASK_COMPLETE");
    static inline const QString TASK_WAITING_FOR_READY = QStringLiteral("TASK_WAITING_FOR_READY");
    static inline const QString TASK_QUEUED = QStringLiteral("TASK_QUEUED");
    static inline const QString TASK_START = QStringLiteral("TASK_START");
    static inline const QString TASK_PAUSE = QStringLiteral("TASK_PAUSE");
    static inline const QString TASK_CANCEL = QStringLiteral("TASK_CANCEL");
    static inline const QString TASK_ERROR = QStringLiteral("TASK_ERROR");
    static inline const QString TASK_IGNORED = QStringLiteral("TASK_IGNORED");

    explicit TaskEvent(QString type) : Event(std::move(type), false, false) {}
    // Copies through the concrete type, so a clone is still a TaskEvent.
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<TaskEvent>(*this);
    }
};

}  // namespace hub

/*
 * Stores a task's settings and carries out its phase changes.
 */
#include "hub/signalr/tasks/AbstractQueueTask.h"

namespace hub {

AbstractQueueTask::AbstractQueueTask(QString type, unsigned priority, QVariant uid,
                                     bool selfOverride, bool blocker)
    : _type(std::move(type)),
      _priority(priority),
      _uid(std::move(uid)),
      _selfOverride(selfOverride),
      _blocker(blocker) {}

void AbstractQueueTask::enter(const QString& phase) {
    // Stored before dispatching, so a listener that asks for phase() sees the new one.
    _phase = phase;
    TaskEvent event(phase);
    dispatchEvent(event);
}

}  // namespace hub

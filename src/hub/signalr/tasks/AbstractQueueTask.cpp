#include "hub/signalr/tasks/AbstractQueueTask.h"

AbstractQueueTask::AbstractQueueTask(QString type, unsigned priority, QVariant uid,
                                     bool selfOverride, bool blocker)
    : type_(std::move(type)),
      priority_(priority),
      uid_(std::move(uid)),
      selfOverride_(selfOverride),
      blocker_(blocker) {}

void AbstractQueueTask::enter(const QString& phase) {
    phase_ = phase;
    TaskEvent event(phase);
    dispatchEvent(event);
}

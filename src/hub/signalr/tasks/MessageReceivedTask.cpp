#include "hub/signalr/tasks/MessageReceivedTask.h"

#include "hub/async/Error.h"
#include "hub/signalr/events/SignalREvent.h"
#include "hub/signalr/interfaces/IConnection.h"

namespace {
// Unique within the run; the uid a caller gives is not used.
QVariant freshUid() {
    static quint64 counter = 0;
    return QStringLiteral("message-%1").arg(++counter);
}
}  // namespace

MessageReceivedTask::MessageReceivedTask(IConnection& connection, Delivery callback,
                                         QJsonValue message, QString type, unsigned priority,
                                         QVariant, bool selfOverride, bool blocker)
    : AbstractQueueTask(std::move(type), priority, freshUid(), selfOverride, blocker),
      connection_(connection),
      callback_(std::move(callback)),
      message_(std::move(message)) {}

void MessageReceivedTask::start() {
    AbstractQueueTask::start();
    // The notice comes during the delivery, so listen first.
    received_ =
        connection_.addEventListener(_scope, SignalREvent::RECEIVED, [this](platform::Event&) {
            received_.remove();
            complete();
        });
    try {
        callback_(message_);
    } catch (...) {
        received_.remove();
        QVariant fault = currentFault();
        connection_.onError(fault);
        error();
    }
}

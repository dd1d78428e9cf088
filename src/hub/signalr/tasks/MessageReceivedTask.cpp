/*
 * Runs the delivery of one message as a queue task that ends when the connection dispatches
 * RECEIVED, or with an error if the delivery throws.
 */
#include "hub/signalr/tasks/MessageReceivedTask.h"

#include "hub/async/Error.h"
#include "hub/signalr/IConnection.h"
#include "hub/signalr/SignalREvent.h"

using namespace Qt::StringLiterals;

namespace hub {

namespace {
// Unique within the run; the uid a caller gives is not used.
QVariant freshUid() {
    static quint64 counter = 0;
    // Gives "message-1", "message-2" and so on.
    return u"message-%1"_s.arg(++counter);
}
}  // namespace

MessageReceivedTask::MessageReceivedTask(IConnection& connection, Delivery callback,
                                         QJsonValue message, QString type, unsigned priority,
                                         QVariant, bool selfOverride, bool blocker)
    : AbstractQueueTask(std::move(type), priority, freshUid(), selfOverride, blocker),
      _connection(connection),
      _callback(std::move(callback)),
      _message(std::move(message)) {}

void MessageReceivedTask::start() {
    AbstractQueueTask::start();
    // The notice comes during the delivery, so listen first.
    _received =
        _connection.addEventListener(_scope, SignalREvent::RECEIVED, [this](platform::Event&) {
            // Removed first, so the notice of a later message cannot complete this task again.
            _received.remove();
            complete();
        });
    try {
        _callback(_message);
    } catch (...) {
        // No notice is awaited after a failure; a later one must not complete a failed task.
        _received.remove();
        QVariant fault = currentFault();
        // The connection learns of the fault before listeners see TASK_ERROR.
        _connection.onError(fault);
        error();
    }
}

}  // namespace hub

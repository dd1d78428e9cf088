#pragma once

#include "hub/signalr/tasks/AbstractQueueTask.h"
#include "platform/runtime/Scope.h"

#include <QJsonValue>

#include <functional>

namespace hub {

class IConnection;

// Delivers one received message and blocks the queue until the connection
// has announced it as handled, so messages go one at a time in arrival order.
class MessageReceivedTask : public AbstractQueueTask {
public:
    using Delivery = std::function<void(const QJsonValue&)>;

    MessageReceivedTask(IConnection& connection, Delivery callback, QJsonValue message,
                        QString type = QStringLiteral("messageReceivedTask"), unsigned priority = 5,
                        QVariant uid = {}, bool selfOverride = false, bool blocker = true);

    void start() override;

private:
    IConnection& _connection;
    Delivery _callback;
    QJsonValue _message;
    platform::ListenerHandle _received;
    platform::Scope _scope;
};

}  // namespace hub

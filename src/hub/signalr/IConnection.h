/*
 * Gives the rest of the program one abstract interface to a connection. Outgoing values go through
 * send and incoming ones through onMessageReceived, while the "on" operations are points where a
 * subclass can add its own step, as HubConnection does before it calls its base. Being an
 * EventDispatcher, a connection also lets other code listen for notices such as
 * SignalREvent::RECEIVED.
 */
#pragma once

#include "hub/async/CancelToken.h"
#include "hub/async/ITask.h"
#include "hub/signalr/ConnectionState.h"
#include "hub/signalr/KeepAliveData.h"
#include "hub/signalr/transports/IClientTransport.h"
#include "hub/signalr/utils/Version.h"

#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpExchange.h"

#include <QJsonValue>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace hub {

// Only declared, since a pointer is all this header uses; code that calls the monitor must include
// its header.
class HeartbeatMonitor;

// The connection as the transport, the heartbeat and the hub layer see it.
class IConnection : public platform::EventDispatcher {
public:
    // Fields.
    virtual const Version& protocol() const = 0;
    virtual platform::Millis transportConnectTimeout() const = 0;
    virtual platform::Millis reconnectWindow() const = 0;
    virtual void setReconnectWindow(platform::Millis window) = 0;
    // May hold nothing, so test it before reading the times.
    virtual const std::optional<KeepAliveData>& keepAliveData() const = 0;
    virtual QString messageId() const = 0;
    virtual void setMessageId(const QString& id) = 0;
    virtual QString groupsToken() const = 0;
    virtual void setGroupsToken(const QString& token) = 0;
    virtual QString connectionId() const = 0;
    virtual QString connectionToken() const = 0;
    virtual const QUrl& url() const = 0;
    virtual QString queryString() const = 0;
    // States are compared by pointer, as HubConnection does with ConnectionState::DISCONNECTED, so
    // an implementation must return the shared constant and not a copy.
    virtual const ConnectionState* state() const = 0;
    virtual IClientTransport* transport() const = 0;
    virtual double lastMessageAt() const = 0;
    virtual double lastActiveAt() const = 0;
    virtual const platform::net::HttpHeaderList& headers() const = 0;
    virtual HeartbeatMonitor* monitor() const = 0;
    virtual QString version() const = 0;

    // Operations.
    virtual bool changeState(const ConnectionState* oldState, const ConnectionState* newState) = 0;
    virtual void init(const QString& url, const QString& queryString = {},
                      bool logging = false) = 0;
    virtual TaskPtr start() = 0;
    virtual TaskPtr startWithTransport(const ClientTransportPtr& transport) = 0;
    virtual void stop() = 0;
    virtual void disconnect() = 0;
    // The server's disconnect command: a disconnect that its owner may tell apart.
    virtual void disconnectByServer() { disconnect(); }
    virtual TaskPtr send(const QJsonValue& value) = 0;
    virtual void onMessageReceived(const QJsonValue& message) = 0;
    // HubConnection answers with its hub names as JSON text.
    virtual QString onSending() = 0;
    virtual void onClosed() = 0;
    virtual void onReceived(const QJsonValue& message) = 0;
    // Takes a fault value: MessageReceivedTask passes what currentFault gives when a delivery
    // throws.
    virtual void onError(const QVariant& error) = 0;
    // HubConnection fails its pending invocations here and in onClosed.
    virtual void onReconnecting() = 0;
    virtual void onReconnected() = 0;
    virtual void onConnectionSlow() = 0;
    virtual void prepareRequest(IRequest& request) = 0;
    virtual void markLastMessage() = 0;
    virtual bool markActive() = 0;
    // "{0}", "{1}", ... in the format stand for the arguments.
    virtual void log(const QString& format, const QStringList& arguments = {}) = 0;
};

}  // namespace hub

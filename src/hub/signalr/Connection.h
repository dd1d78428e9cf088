#pragma once

#include "hub/async/CancelToken.h"
#include "hub/signalr/HeartbeatMonitor.h"
#include "hub/signalr/IConnection.h"
#include "hub/signalr/tasks/queue/TaskController.h"

#include "platform/runtime/Scope.h"

#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace hub {

// The client's connection to the real-time hub (client protocol 1.3): the
// state machine, the negotiation, the identity the server hands out, the
// keep-alive watch, sending, and the in-order delivery of received messages.
class Connection : public IConnection {
public:
    Connection();
    ~Connection() override;

    const Version& protocol() const override { return _protocol; }
    void setProtocol(const Version& v) { _protocol = v; }
    platform::Millis transportConnectTimeout() const override { return _transportConnectTimeout; }
    void setTransportConnectTimeout(platform::Millis timeout) {
        _transportConnectTimeout = timeout;
    }
    platform::Millis reconnectWindow() const override { return _reconnectWindow; }
    void setReconnectWindow(platform::Millis window) override { _reconnectWindow = window; }
    const std::optional<KeepAliveData>& keepAliveData() const override { return _keepAliveData; }
    QString messageId() const override { return _messageId; }
    void setMessageId(const QString& id) override { _messageId = id; }
    QString groupsToken() const override { return _groupsToken; }
    void setGroupsToken(const QString& token) override { _groupsToken = token; }
    QVariantMap& items() { return _items; }
    QString connectionId() const override { return _connectionId; }
    QString connectionToken() const override { return _connectionToken; }
    const QUrl& url() const override { return _url; }
    QString queryString() const override { return _queryString; }
    const ConnectionState* state() const override { return _state; }
    IClientTransport* transport() const override { return _transport.get(); }
    double lastMessageAt() const override { return _lastMessageAt; }
    double lastActiveAt() const override { return _lastActiveAt; }
    const platform::net::HttpHeaderList& headers() const override { return _headers; }
    HeartbeatMonitor* monitor() const override { return _monitor.get(); }
    QString version() const override;
    platform::Millis disconnectTimeout() const { return _disconnectTimeout; }
    TaskController& receiveQueue() { return _receiveQueue; }
    // The log's date and time: default locale, short date, medium time.
    QString dateFormatter() const;
    // Where the connection log goes; the debug log (area dorv.hub.connection) by default.
    void logOutput(std::function<void(const QString&)> output) { _logOutput = std::move(output); }

    bool changeState(const ConnectionState* oldState, const ConnectionState* newState) override;
    // The connection log is written while `logging` or its area dorv.hub.connection is on.
    void init(const QString& url, const QString& queryString = {}, bool logging = false) override;
    TaskPtr start() override;
    TaskPtr startWithTransport(const ClientTransportPtr& transport) override;
    void stop() override;
    void disconnect() override;
    void disconnectByServer() override;
    // Whether the last end of the connection was the server's disconnect command.
    bool endedByServer() const { return _endedByServer; }
    TaskPtr send(const QJsonValue& value) override;
    void onMessageReceived(const QJsonValue& message) override;
    QString onSending() override { return {}; }
    void onClosed() override;
    void onReceived(const QJsonValue& message) override;
    void onError(const QVariant& error) override;
    void onReconnecting() override;
    void onReconnected() override;
    void onConnectionSlow() override;
    void prepareRequest(IRequest& request) override;
    void markLastMessage() override;
    bool markActive() override;
    void log(const QString& format, const QStringList& arguments = {}) override;

private:
    TaskPtr negotiationChain();
    TaskPtr transportStep();
    void replaceTransport();
    double now() const;

    Version _protocol;
    platform::Millis _transportConnectTimeout{0};
    platform::Millis _reconnectWindow{0};
    std::optional<KeepAliveData> _keepAliveData;
    QString _messageId;
    QString _groupsToken;
    QVariantMap _items;
    QString _connectionId;
    QString _connectionToken;
    QUrl _url;
    QString _queryString;
    const ConnectionState* _state = nullptr;
    ClientTransportPtr _transport;
    double _lastMessageAt = 0;
    double _lastActiveAt = 0;
    platform::net::HttpHeaderList _headers;
    std::unique_ptr<HeartbeatMonitor> _monitor;
    bool _logging = false;
    TaskPtr _connectTask;
    CancelTokenSourcePtr _disconnectToken;
    QString _connectionData;
    platform::Millis _disconnectTimeout{0};
    bool _endedByServer = false;
    TaskController _receiveQueue;
    std::function<void(const QString&)> _logOutput;
    // Transports replaced in this turn: one may be the caller (its message
    // intake), so they go a turn later, or with the connection.
    std::vector<ClientTransportPtr> _retired;
    // The continuations of the negotiation, the socket's attempt and the stop;
    // last, so that none runs once the connection is going.
    platform::Scope _scope;
};

}  // namespace hub

#pragma once

#include "hub/async/CancelToken.h"
#include "hub/signalr/HeartbeatMonitor.h"
#include "hub/signalr/interfaces/IConnection.h"
#include "hub/signalr/tasks/queue/TaskController.h"

#include <QVariantMap>

#include <functional>
#include <memory>

// The client's connection to the real-time hub (client protocol 1.3): the
// state machine, the negotiation, the identity the server hands out, the
// keep-alive watch, sending, and the in-order delivery of received messages.
class Connection : public IConnection {
public:
    Connection();
    ~Connection() override;

    const Version& protocol() const override { return protocol_; }
    void setProtocol(const Version& v) { protocol_ = v; }
    double transportConnectTimeout() const override { return transportConnectTimeout_; }
    void setTransportConnectTimeout(double ms) { transportConnectTimeout_ = ms; }
    double reconnectWindow() const override { return reconnectWindow_; }
    void setReconnectWindow(double ms) override { reconnectWindow_ = ms; }
    const std::optional<KeepAliveData>& keepAliveData() const override { return keepAliveData_; }
    QString messageId() const override { return messageId_; }
    void setMessageId(const QString& id) override { messageId_ = id; }
    QString groupsToken() const override { return groupsToken_; }
    void setGroupsToken(const QString& token) override { groupsToken_ = token; }
    QVariantMap& items() { return items_; }
    QString connectionId() const override { return connectionId_; }
    QString connectionToken() const override { return connectionToken_; }
    const QUrl& url() const override { return url_; }
    QString queryString() const override { return queryString_; }
    const ConnectionState* state() const override { return state_; }
    IClientTransport* transport() const override { return transport_.get(); }
    double lastMessageAt() const override { return lastMessageAt_; }
    double lastActiveAt() const override { return lastActiveAt_; }
    const platform::net::HttpHeaderList& headers() const override { return headers_; }
    HeartbeatMonitor* monitor() const override { return monitor_.get(); }
    QString version() const override;
    double disconnectTimeout() const { return disconnectTimeout_; }
    TaskController& receiveQueue() { return receiveQueue_; }
    // The log's date and time: default locale, short date, medium time.
    QString dateFormatter() const;
    void logOutput(std::function<void(const QString&)> output) { logOutput_ = std::move(output); }

    bool changeState(const ConnectionState* oldState, const ConnectionState* newState) override;
    void init(const QString& url, const QString& queryString = {}, bool logging = false) override;
    TaskPtr start() override;
    TaskPtr startWithTransport(const ClientTransportPtr& transport) override;
    void stop() override;
    void disconnect() override;
    void disconnectByServer() override;
    // How long a lost connection tries to reconnect before it ends (a setting).
    // Whether the last end of the connection was the server's disconnect command.
    bool endedByServer() const { return endedByServer_; }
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

    Version protocol_;
    double transportConnectTimeout_ = 0;
    double reconnectWindow_ = 0;
    std::optional<KeepAliveData> keepAliveData_;
    QString messageId_;
    QString groupsToken_;
    QVariantMap items_;
    QString connectionId_;
    QString connectionToken_;
    QUrl url_;
    QString queryString_;
    const ConnectionState* state_ = nullptr;
    ClientTransportPtr transport_;
    double lastMessageAt_ = 0;
    double lastActiveAt_ = 0;
    platform::net::HttpHeaderList headers_;
    std::unique_ptr<HeartbeatMonitor> monitor_;
    bool logging_ = false;
    TaskPtr connectTask_;
    CancelTokenSourcePtr disconnectToken_;
    QString connectionData_;
    double disconnectTimeout_ = 0;
    bool endedByServer_ = false;
    TaskController receiveQueue_;
    std::function<void(const QString&)> logOutput_;
};

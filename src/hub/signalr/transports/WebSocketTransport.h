#pragma once

#include "hub/signalr/transports/IClientTransport.h"

#include "platform/events/EventDispatcher.h"
#include "platform/net/WebSocket.h"
#include "platform/runtime/Scheduler.h"

namespace hub {

// The request of a socket: it keeps the user agent and accept texts without
// using them, and hands the headers to the socket, which sends none of them.
class WebSocketWrapperRequest : public IRequest {
public:
    explicit WebSocketWrapperRequest(platform::net::WebSocketPtr socket)
        : _socket(std::move(socket)) {}
    QString userAgent() const override { return _userAgent; }
    void setUserAgent(const QString& agent) override { _userAgent = agent; }
    QString accept() const override { return _accept; }
    void setAccept(const QString& accept) override { _accept = accept; }
    void abort() override {}
    void setRequestHeaders(const platform::net::HttpHeaderList& headers) override {
        _headers = headers;
    }

private:
    platform::net::WebSocketPtr _socket;
    QString _userAgent;
    QString _accept;
    platform::net::HttpHeaderList _headers;
};

// The hub client's only transport: negotiation, connect, reconnect within
// the reconnect window after a loss, sending, the intake of frames, abort.
class WebSocketTransport : public IClientTransport,
                           public std::enable_shared_from_this<WebSocketTransport> {
public:
    WebSocketTransport();
    ~WebSocketTransport() override;

    QString name() const override { return QStringLiteral("webSockets"); }
    bool supportsKeepAlive() const override { return true; }
    TaskPtr negotiate(IConnection& connection, const QString& connectionData) override;
    TaskPtr start(IConnection* connection, const QString& connectionData,
                  const CancelTokenSourcePtr& disconnectToken) override;
    TaskPtr stop(IConnection& connection) override;
    TaskPtr send(IConnection& connection, const QString& text,
                 const QString& connectionData) override;
    void abort(IConnection& connection, platform::Millis timeout,
               const QString& connectionData) override;
    void lostConnection(IConnection& connection) override;

    // The address of a connect (or reconnect) attempt.
    QString connectUrl(bool reconnect) const;
    const platform::net::WebSocketPtr& socket() const { return _socket; }
    bool retrying() const { return _retry; }

private:
    TaskPtr connectAttempt(bool reconnect);
    void reconnectAttempt();
    void onMessage(const platform::Event& event);
    void windowEnded();
    void dropSocket();

    platform::net::WebSocketPtr _socket;
    IConnection* _connection = nullptr;
    CancelTokenSourcePtr _disconnectToken;
    QString _connectionData;
    bool _retry = false;
    // The socket's listeners; the pause before the next reconnect attempt;
    // the reconnect window.
    platform::Scope _socketScope;
    platform::Scope _retryTimer;
    platform::Scope _windowTimer;
};

}  // namespace hub

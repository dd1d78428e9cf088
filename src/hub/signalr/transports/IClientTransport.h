/*
 * Sets the contract between a connection and the means by which it talks to its server, along with
 * the request object a connection fills in before a socket connects. Operations with an outcome
 * return tasks, while abort() and lostConnection() report nothing back.
 */
#pragma once

#include "hub/async/CancelToken.h"
#include "hub/async/ITask.h"

#include "platform/net/HttpExchange.h"

#include <QString>

#include <memory>

namespace hub {

class IConnection;

// How a connection reaches the server.
class IClientTransport {
public:
    // Defined in WebSocketTransport.cpp, as is the destructor of IRequest.
    virtual ~IClientTransport();
    virtual QString name() const = 0;
    virtual bool supportsKeepAlive() const = 0;
    // A task of the answer text.
    virtual TaskPtr negotiate(IConnection& connection, const QString& connectionData) = 0;
    // WebSocketTransport throws on a null connection and keeps the pointer after the call, so the
    // connection must stay valid while the transport uses it.
    virtual TaskPtr start(IConnection* connection, const QString& connectionData,
                          const CancelTokenSourcePtr& disconnectToken) = 0;
    virtual TaskPtr stop(IConnection& connection) = 0;
    virtual TaskPtr send(IConnection& connection, const QString& text,
                         const QString& connectionData) = 0;
    // WebSocketTransport ignores the timeout.
    virtual void abort(IConnection& connection, platform::Millis timeout,
                       const QString& connectionData) = 0;
    virtual void lostConnection(IConnection& connection) = 0;
};

using ClientTransportPtr = std::shared_ptr<IClientTransport>;

// A request the connection prepares (user agent and headers).
class IRequest {
public:
    virtual ~IRequest();
    virtual QString userAgent() const = 0;
    virtual void setUserAgent(const QString& agent) = 0;
    virtual QString accept() const = 0;
    virtual void setAccept(const QString& accept) = 0;
    virtual void abort() = 0;
    virtual void setRequestHeaders(const platform::net::HttpHeaderList& headers) = 0;
};

}  // namespace hub

#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Millis.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

namespace platform::net {

// A notice of a WebSocket: failures and closes carry a text, messages their
// text or bytes.
class WebSocketEvent : public Event {
public:
    explicit WebSocketEvent(QString type, QString text = {}, QByteArray bytes = {},
                            bool binary = false)
        : Event(std::move(type)), text(std::move(text)), bytes(std::move(bytes)), binary(binary) {}
    std::unique_ptr<Event> clone() const override {
        return std::make_unique<WebSocketEvent>(*this);
    }

    QString text;
    QByteArray bytes;
    bool binary;
};

// The WebSocket client (RFC 6455). It is made with its address, origin and a
// time-out that bounds the TCP connection and the opening handshake together;
// "wss" verifies the server's certificate and host name. All notices arrive
// on the event thread.
class WebSocket : public EventDispatcher {
public:
    static inline const QString OPENED = QStringLiteral("opened");
    // The socket closed after it had opened (text: the reason, if any).
    static inline const QString CLOSED = QStringLiteral("closed");
    // The socket never opened: refused, timed out, TLS or handshake failure.
    static inline const QString CONNECTION_FAILED = QStringLiteral("connectionFailed");
    // An error on an open socket.
    static inline const QString IO_ERROR = QStringLiteral("ioError");
    static inline const QString MESSAGE = QStringLiteral("message");
    // Something worth a debug line (an abnormal close, with its code and
    // reason); never a message's content.
    static inline const QString DEBUG = QStringLiteral("debug");

    enum class State { Idle, Connecting, Open, Closing, Closed };

    virtual void connect() = 0;
    // One text message; dropped when the socket is not open.
    virtual void sendText(const QString& text) = 0;
    // With waitForReply the socket sends its close frame and announces CLOSED
    // once the server has answered (the Qt socket waits 5 s at most); without
    // it, it drops the connection and announces nothing.
    virtual void close(bool waitForReply) = 0;
    virtual State state() const = 0;
    bool isOpen() const { return state() == State::Open; }

    virtual QUrl address() const = 0;
    virtual QString origin() const = 0;
    virtual Millis timeout() const = 0;
};

using WebSocketPtr = std::shared_ptr<WebSocket>;

// Makes sockets; the run's Context holds one (the Qt one in the app, a fake
// in unit tests).
class WebSocketPort {
public:
    virtual ~WebSocketPort();
    virtual WebSocketPtr create(const QUrl& address, const QString& origin, Millis timeout) = 0;
};

}  // namespace platform::net

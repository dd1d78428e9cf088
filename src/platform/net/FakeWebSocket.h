#pragma once

#include "platform/net/WebSocket.h"

#include <QStringList>

#include <vector>

namespace platform::net {

// A socket for unit tests: it records what the client does, and the test
// plays the server's part through the serve… operations. Notices are
// dispatched at once.
class FakeWebSocket : public WebSocket {
public:
    FakeWebSocket(const QUrl& address, const QString& origin, Millis timeout)
        : _address(address), _origin(origin), _timeout(timeout) {}

    void connect() override;
    void sendText(const QString& text) override;
    void close(bool waitForReply) override;
    State state() const override { return _state; }
    QUrl address() const override { return _address; }
    QString origin() const override { return _origin; }
    Millis timeout() const override { return _timeout; }

    // The server's side.
    void serveOpen();
    void serveFail(const QString& text = QStringLiteral("Connection refused"));
    void serveIoError(const QString& text);
    void serveText(const QString& text);
    void serveBytes(const QByteArray& bytes);
    // The server closes (or answers a close the client began).
    void serveClose(const QString& reason = {});
    // A debug notice of the socket.
    void serveDebug(const QString& text);

    QStringList sent;
    int connects = 0;
    // One entry per close: whether it waited for the server's reply.
    std::vector<bool> closes;
    bool openOnConnect = false;

private:
    QUrl _address;
    QString _origin;
    Millis _timeout;
    State _state = State::Idle;
};

// Hands out fake sockets and keeps them in order of creation.
class FakeWebSocketPort : public WebSocketPort {
public:
    WebSocketPtr create(const QUrl& address, const QString& origin, Millis timeout) override;
    std::shared_ptr<FakeWebSocket> last() const {
        return sockets.empty() ? nullptr : sockets.back();
    }

    std::vector<std::shared_ptr<FakeWebSocket>> sockets;
    // When set, each socket opens as soon as it connects.
    bool openOnConnect = false;
};

}  // namespace platform::net

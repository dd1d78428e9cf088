/*
 * Moves a socket through its states by direct calls, without a network or scheduler. The serve
 * operations dispatch their event before they return, and those that don't fit the current state
 * are ignored, except I/O errors and debug notices, which go out in any state. Nothing leads back
 * to Idle, so a socket connects only once.
 */
#include "platform/net/FakeWebSocket.h"

namespace platform::net {

void FakeWebSocket::connect() {
    ++connects;
    if (_state != State::Idle) return;
    _state = State::Connecting;
    if (openOnConnect) serveOpen();
}

void FakeWebSocket::sendText(const QString& text) {
    if (_state == State::Open) sent << text;
}

void FakeWebSocket::close(bool waitForReply) {
    closes.push_back(waitForReply);
    // Only an open socket waits in Closing for serveClose(); close(true) while Connecting goes
    // straight to Closed, and no event is dispatched here.
    if (waitForReply && _state == State::Open)
        _state = State::Closing;
    else
        _state = State::Closed;
}

void FakeWebSocket::serveOpen() {
    if (_state != State::Connecting) return;
    // Set before the event, so text sent by a listener while it handles the event is recorded.
    _state = State::Open;
    WebSocketEvent e(OPENED);
    dispatchEvent(e);
}

void FakeWebSocket::serveFail(const QString& text) {
    if (_state != State::Connecting) return;
    _state = State::Closed;
    WebSocketEvent e(CONNECTION_FAILED, text);
    dispatchEvent(e);
}

void FakeWebSocket::serveIoError(const QString& text) {
    WebSocketEvent e(IO_ERROR, text);
    dispatchEvent(e);
}

void FakeWebSocket::serveText(const QString& text) {
    if (_state != State::Open) return;
    WebSocketEvent e(MESSAGE, text);
    dispatchEvent(e);
}

void FakeWebSocket::serveBytes(const QByteArray& bytes) {
    if (_state != State::Open) return;
    WebSocketEvent e(MESSAGE, {}, bytes, true);
    dispatchEvent(e);
}

void FakeWebSocket::serveClose(const QString& reason) {
    if (_state != State::Open && _state != State::Closing) return;
    _state = State::Closed;
    WebSocketEvent e(CLOSED, reason);
    dispatchEvent(e);
}

void FakeWebSocket::serveDebug(const QString& text) {
    WebSocketEvent e(DEBUG, text);
    dispatchEvent(e);
}

WebSocketPtr FakeWebSocketPort::create(const QUrl& address, const QString& origin, Millis timeout) {
    auto socket = std::make_shared<FakeWebSocket>(address, origin, timeout);
    sockets.push_back(socket);
    // Copied once: changing the port's flag later doesn't affect this socket.
    socket->openOnConnect = openOnConnect;
    return socket;
}

}  // namespace platform::net

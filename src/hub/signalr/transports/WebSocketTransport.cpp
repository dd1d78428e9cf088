/*
 * Carries a connection over one WebSocket at a time. start() makes the first connection,
 * onMessage() hands text frames to TransportHelpers, and lostConnection() begins a series of
 * attempts that ends with success or when the reconnect window runs out. The _retry flag says
 * whether that series is still on. Continuations hold the transport weakly and compare socket
 * pointers, so a late result from a replaced socket has no effect. The connection is a bare
 * pointer and must stay valid while the transport uses it.
 */
#include "hub/signalr/transports/WebSocketTransport.h"

#include "hub/async/TaskInterop.h"
#include "hub/async/Value.h"
#include "hub/signalr/HeartbeatMonitor.h"
#include "hub/signalr/IConnection.h"
#include "hub/signalr/tasks/TaskCommands.h"
#include "hub/signalr/transports/TransportHelpers.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hub {

using platform::net::WebSocket;
using platform::net::WebSocketEvent;

namespace {
platform::Scheduler& scheduler() {
    return platform::Context::current().scheduler();
}
}  // namespace

IClientTransport::~IClientTransport() = default;
IRequest::~IRequest() = default;

WebSocketTransport::WebSocketTransport() = default;

WebSocketTransport::~WebSocketTransport() = default;

TaskPtr WebSocketTransport::negotiate(IConnection& connection, const QString& connectionData) {
    QString url = TransportHelpers::createNegotiateUrl(connection, connectionData);
    connection.log(u"Negotiating Connection to {0}"_s, {url});
    return TaskInterop::loadText(url, platform::Millis(10000), connection.headers());
}

TaskPtr WebSocketTransport::start(IConnection* connection, const QString& connectionData,
                                  const CancelTokenSourcePtr& disconnectToken) {
    // Thrown before any field changes, so a refused start leaves the transport as it was.
    if (!connection) throw ArgumentError(u"connection"_s);
    _connection = connection;
    // Kept because connectUrl() needs it again for each reconnect attempt, long after start() has
    // returned.
    _connectionData = connectionData;
    _disconnectToken = disconnectToken;
    return connectAttempt(false);
}

// Needs _connection to be set. An "https" hub with the path "/hub" gives the scheme "wss" and the
// path "/hub/connect", or "/hub/reconnect" for a later attempt.
QString WebSocketTransport::connectUrl(bool reconnect) const {
    using TransportHelpers::encodeURIComponent;
    const QUrl& url = _connection->url();
    QString address =
        url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 ? u"wss://"_s : u"ws://"_s;
    address += url.host(QUrl::FullyEncoded);
    // QUrl gives -1 when the address names no port; the scheme's default then applies.
    if (url.port() != -1) address += QLatin1Char(':') + QString::number(url.port());
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    address += path + (reconnect ? u"reconnect"_s : u"connect"_s);
    address += u"?transport=webSockets"_s;
    address += u"&connectionToken="_s + encodeURIComponent(_connection->connectionToken());
    if (!_connectionData.isEmpty())
        address += u"&connectionData="_s + encodeURIComponent(_connectionData);
    // Read anew for each attempt, so a reconnect carries the token the connection has at that
    // moment.
    if (!_connection->groupsToken().isEmpty())
        address += u"&groupsToken="_s + encodeURIComponent(_connection->groupsToken());
    // A random number makes the address differ from one attempt to the next.
    address += u"&tid="_s + QString::number(platform::Context::current().randomUnit(), 'g', 16);
    return address;
}

TaskPtr WebSocketTransport::connectAttempt(bool reconnect) {
    QString address = connectUrl(reconnect);
    // The keep-alive data must be there before a connect. Through start() this throw reaches the
    // caller, while reconnectAttempt() turns it into a failed attempt. A quarter of its time-out
    // goes to the socket: 20000 ms gives 5000, and 2 ms is raised to 1.
    if (!_connection->keepAliveData())
        throw IllegalOperationError(u"No keep-alive data: the socket's time-out cannot be set."_s);
    // An absurd keep-alive time-out from the server must not overflow the socket's.
    const platform::Millis timeout(
        int(std::clamp(_connection->keepAliveData()->timeout.count() / 4, 1.0, 2147483647.0)));
    // Drops the listeners on the previous socket first, so that its late frames cannot reach
    // onMessage() once the new one is in place.
    _socketScope.clear();
    _socket = platform::Context::current().port<platform::net::WebSocketPort>().create(
        QUrl(address, QUrl::StrictMode), u"*"_s, timeout);
    _socket->addEventListener(_socketScope, WebSocket::MESSAGE,
                              [this](platform::Event& e) { onMessage(e); });
    // The socket's own notices become plain debug lines.
    _socket->on<WebSocketEvent>(_socketScope, WebSocket::DEBUG,
                                [](WebSocketEvent& e) { platform::debugLine(e.text); });
    WebSocketWrapperRequest request(_socket);
    // Runs before connectWebSocket(), which is what starts the connection.
    _connection->prepareRequest(request);
    return TaskCommands::connectWebSocket(_socket);
}

TaskPtr WebSocketTransport::send(IConnection&, const QString& text, const QString&) {
    // Without a socket the text is not sent, and the task stays pending just as it does after a
    // send. Text that is not valid JSON throws instead, but only when there is a socket.
    if (!_socket) return TaskCommands::empty();
    return TaskCommands::sendDataToWebSocket(_socket, text);
}

TaskPtr WebSocketTransport::stop(IConnection&) {
    if (!_socket) return TaskCommands::empty();
    // The socket's identity only, as in reconnectAttempt().
    const platform::net::WebSocket* socket = _socket.get();
    std::weak_ptr<WebSocketTransport> weak = weak_from_this();
    return TaskCommands::closeWebSocket(_socket)->continueWith([weak, socket] {
        auto self = weak.lock();
        // A new attempt may have replaced the socket while the old one was closing; the new one
        // must then be kept.
        if (self && self->_socket.get() == socket) self->dropSocket();
    });
}

void WebSocketTransport::dropSocket() {
    _socketScope.clear();
    _socket.reset();
}

void WebSocketTransport::abort(IConnection& connection, platform::Millis,
                               const QString& connectionData) {
    // The abort travels as a separate HTTP POST, not over the socket, so it needs no open socket.
    TransportHelpers::abort(connection, name(), connectionData);
}

void WebSocketTransport::onMessage(const platform::Event& event) {
    const auto* message = dynamic_cast<const WebSocketEvent*>(&event);
    // Binary frames are skipped; only text is parsed.
    if (!message || message->binary || !_connection) return;
    // Processing may disconnect, which lets go of this transport.
    auto self = shared_from_this();
    _connection->log(message->text);
    bool shouldReconnect = false;
    bool disconnected = false;
    TransportHelpers::processResponse(*_connection, message->text, shouldReconnect, disconnected);
    // A cancelled token suppresses the call; without a token the disconnect is always passed on.
    if (disconnected && !(_disconnectToken && _disconnectToken->isCancelled()))
        _connection->disconnectByServer();
}

void WebSocketTransport::lostConnection(IConnection& connection) {
    _connection = &connection;
    // The monitor is stopped for the length of the outage and started again only after a
    // successful reconnect.
    if (connection.monitor()) connection.monitor()->stop();
    if (_socket) {
        // Listeners go before the close, so nothing the lost socket still dispatches is taken for
        // a frame of this connection.
        _socketScope.clear();
        _socket->close(false);
    }
    connection.changeState(ConnectionState::CONNECTED, ConnectionState::RECONNECTING);
    _windowTimer.clear();
    // Started once per loss and not per attempt, so all attempts share one window. Clearing the
    // scope first gives a further loss a full window of its own.
    scheduler().callLater(_windowTimer, connection.reconnectWindow(), [this] { windowEnded(); });
    // Must be set before the call below, which otherwise returns at once.
    _retry = true;
    reconnectAttempt();
    connection.onReconnecting();
}

void WebSocketTransport::reconnectAttempt() {
    if (!_retry || !_connection) return;
    _connection->markActive();
    _connection->log(u"Attempting reconnect..."_s);
    TaskPtr attempt;
    // An exception while setting up becomes a faulted task, so it takes the same path of logging,
    // pause and retry as a connection that failed.
    try {
        attempt = connectAttempt(true);
    } catch (...) {
        attempt = TaskSource::create();
        std::static_pointer_cast<TaskSource>(attempt)->trySetFault(currentFault());
    }
    // Only the socket's identity: the socket holds this continuation until
    // it opens or fails, so a strong reference here would keep both alive.
    const platform::net::WebSocket* socket = _socket.get();
    std::weak_ptr<WebSocketTransport> weak = weak_from_this();
    attempt->await([weak, attempt = attempt.get(), socket] {
        auto self = weak.lock();
        // A window that ran out, or a newer attempt, leaves this one without effect.
        if (!self || !self->_retry || self->_socket.get() != socket) return;
        if (attempt->isCompleted()) {
            self->_connection->log(u"Reconnect Complete Called"_s);
            // The series is ended and the window timer cleared before anyone is told, so the
            // window cannot run out on a restored connection.
            self->_retry = false;
            self->_windowTimer.clear();
            if (self->_connection->monitor()) self->_connection->monitor()->start();
            self->_connection->onReconnected();
            return;
        }
        self->_connection->log(u"Reconnect Failed:{0}"_s, {valueText(attempt->fault())});
        self->dropSocket();
        // Waits a quarter of the keep-alive time-out: 20000 ms gives a pause of 5000. Without
        // keep-alive data the pause is zero, but the next attempt still goes through the
        // scheduler.
        const platform::Millis pause = self->_connection->keepAliveData()
                                           ? self->_connection->keepAliveData()->timeout / 4
                                           : platform::Millis(0);
        scheduler().callLater(self->_retryTimer, pause,
                              [s = self.get()] { s->reconnectAttempt(); });
    });
}

void WebSocketTransport::windowEnded() {
    // Comes first, so that an attempt still under way finds the series over and does nothing when
    // it settles.
    _retry = false;
    _retryTimer.clear();
    if (!_connection) return;
    IConnection& connection = *_connection;
    // The disconnect below may let go of this transport, so it is held until the method returns.
    auto self = shared_from_this();
    // The close is only started here; the disconnect does not wait for its task.
    if (_socket) stop(connection);
    connection.disconnect();
}

}  // namespace hub

/*
 * Carries a hub connection over a web socket. start() stores the connection and connectAttempt()
 * opens a socket, whose text messages pass through onMessage() to
 * TransportHelpers::processResponse(). lostConnection() silences and closes that socket, opens a
 * reconnect window and sets retry_; reconnectAttempt() then repeats itself until an attempt
 * succeeds or windowEnded() gives up, and either one clears retry_. Continuations can arrive late,
 * so they compare the socket they were made for with socket_ before they touch anything.
 */
#include "hub/signalr/transports/websockets/WebSocketTransport.h"

#include "hub/async/TaskInterop.h"
#include "hub/async/Value.h"
#include "hub/signalr/HeartbeatMonitor.h"
#include "hub/signalr/interfaces/IConnection.h"
#include "hub/signalr/tasks/TaskCommands.h"
#include "hub/signalr/transports/TransportHelpers.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

#include <algorithm>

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
    connection.log(QStringLiteral("Negotiating Connection to {0}"), {url});
    return TaskInterop::loadText(url, 10000, connection.headers());
}

// Keeps the connection as a plain pointer, so it must outlive its use here. All three arguments
// are stored because later reconnects build their address and judge disconnects without being
// given them again.
TaskPtr WebSocketTransport::start(IConnection* connection, const QString& connectionData,
                                  const CancelTokenSourcePtr& disconnectToken) {
    if (!connection) throw ArgumentError(QStringLiteral("connection"));
    connection_ = connection;
    connectionData_ = connectionData;
    disconnectToken_ = disconnectToken;
    return connectAttempt(false);
}

QString WebSocketTransport::connectUrl(bool reconnect) const {
    using TransportHelpers::encodeURIComponent;
    const QUrl& url = connection_->url();
    QString address = url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0
                          ? QStringLiteral("wss://")
                          : QStringLiteral("ws://");
    address += url.host(QUrl::FullyEncoded);
    // QUrl::port() is -1 when the address names no port; the scheme's default then applies.
    if (url.port() != -1) address += QLatin1Char(':') + QString::number(url.port());
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    address += path + (reconnect ? QStringLiteral("reconnect") : QStringLiteral("connect"));
    address += QStringLiteral("?transport=webSockets");
    address +=
        QStringLiteral("&connectionToken=") + encodeURIComponent(connection_->connectionToken());
    if (!connectionData_.isEmpty())
        address += QStringLiteral("&connectionData=") + encodeURIComponent(connectionData_);
    if (!connection_->groupsToken().isEmpty())
        address += QStringLiteral("&groupsToken=") + encodeURIComponent(connection_->groupsToken());
    address += QStringLiteral("&tid=") +
               QString::number(platform::Context::current().randomUnit(), 'g', 16);
    return address;
}

// Replaces socket_ with a new socket and returns the task of its opening. The socket's time-out is
// a quarter of the keep-alive time-out, at least 1: 20000 gives 5000, and 2 gives 0.5, which is
// raised to 1. Throws when there is no keep-alive data, before the current socket is touched.
TaskPtr WebSocketTransport::connectAttempt(bool reconnect) {
    QString address = connectUrl(reconnect);
    if (!connection_->keepAliveData())
        throw IllegalOperationError(
            QStringLiteral("No keep-alive data: the socket's time-out cannot be set."));
    // An absurd keep-alive time-out from the server must not overflow the socket's.
    int timeout = int(std::clamp(connection_->keepAliveData()->timeout / 4, 1.0, 2147483647.0));
    // Detaches the listeners of the previous socket first, so that its late messages are not taken
    // for those of the new one.
    _socketScope.clear();
    socket_ = platform::Context::current().port<platform::net::WebSocketPort>().create(
        QUrl(address, QUrl::StrictMode), QStringLiteral("*"), timeout);
    socket_->addEventListener(_socketScope, WebSocket::MESSAGE,
                              [this](platform::Event& e) { onMessage(e); });
    // The socket's own notices become plain debug lines.
    socket_->on<WebSocketEvent>(_socketScope, WebSocket::DEBUG,
                                [](WebSocketEvent& e) { platform::debugLine(e.text); });
    // The connection gets its chance to prepare the request before the connect command is issued
    // below.
    WebSocketWrapperRequest request(socket_);
    connection_->prepareRequest(request);
    return TaskCommands::connectWebSocket(socket_);
}

TaskPtr WebSocketTransport::send(IConnection&, const QString& text, const QString&) {
    if (!socket_) return TaskCommands::empty();
    return TaskCommands::sendDataToWebSocket(socket_, text);
}

TaskPtr WebSocketTransport::stop(IConnection&) {
    if (!socket_) return TaskCommands::empty();
    // The socket's identity only, as in reconnectAttempt().
    const platform::net::WebSocket* socket = socket_.get();
    // Weak, so that a slow close does not keep the transport alive. If a reconnect has put another
    // socket in place by then, the continuation leaves that one alone.
    std::weak_ptr<WebSocketTransport> weak = weak_from_this();
    return TaskCommands::closeWebSocket(socket_)->continueWith([weak, socket] {
        auto self = weak.lock();
        if (self && self->socket_.get() == socket) self->dropSocket();
    });
}

void WebSocketTransport::dropSocket() {
    _socketScope.clear();
    socket_.reset();
}

// Goes through the shared helper under this transport's name rather than over the socket, which
// stays as it is. The time-out argument is ignored.
void WebSocketTransport::abort(IConnection& connection, double, const QString& connectionData) {
    TransportHelpers::abort(connection, name(), connectionData);
}

void WebSocketTransport::onMessage(const platform::Event& event) {
    const auto* message = dynamic_cast<const WebSocketEvent*>(&event);
    if (!message || message->binary || !connection_) return;
    // Processing may disconnect, which lets go of this transport.
    auto self = shared_from_this();
    connection_->log(message->text);
    bool shouldReconnect = false;
    bool disconnected = false;
    TransportHelpers::processResponse(*connection_, message->text, shouldReconnect, disconnected);
    // A disconnect notice is passed on only while the token is not cancelled; without a token it
    // always is.
    if (disconnected && !(disconnectToken_ && disconnectToken_->isCancelled()))
        connection_->disconnectByServer();
}

// The order matters: the listeners go before the close, so closing raises no notices here, and
// retry_ is set before reconnectAttempt(), which would otherwise return at once. onReconnecting()
// is told after the first attempt has been started.
void WebSocketTransport::lostConnection(IConnection& connection) {
    connection_ = &connection;
    if (connection.monitor()) connection.monitor()->stop();
    if (socket_) {
        _socketScope.clear();
        socket_->close(false);
    }
    connection.changeState(ConnectionState::CONNECTED, ConnectionState::RECONNECTING);
    // A window still running from an earlier loss is dropped, so each loss gets the full reconnect
    // window.
    _windowTimer.clear();
    scheduler().callLater(_windowTimer, platform::Millis(connection.reconnectWindow()),
                          [this] { windowEnded(); });
    retry_ = true;
    reconnectAttempt();
    connection.onReconnecting();
}

void WebSocketTransport::reconnectAttempt() {
    if (!retry_ || !connection_) return;
    connection_->markActive();
    connection_->log(QStringLiteral("Attempting reconnect..."));
    TaskPtr attempt;
    try {
        attempt = connectAttempt(true);
    } catch (...) {
        // An attempt that throws at once becomes a faulted task, so it takes the same path below,
        // with its log line and pause, as one that fails later.
        attempt = TaskSource::create();
        std::static_pointer_cast<TaskSource>(attempt)->trySetFault(currentFault());
    }
    // Only the socket's identity: the socket holds this continuation until
    // it opens or fails, so a strong reference here would keep both alive.
    const platform::net::WebSocket* socket = socket_.get();
    std::weak_ptr<WebSocketTransport> weak = weak_from_this();
    attempt->await([weak, attempt = attempt.get(), socket] {
        auto self = weak.lock();
        // A window that ran out, or a newer attempt, leaves this one without effect.
        if (!self || !self->retry_ || self->socket_.get() != socket) return;
        if (attempt->isCompleted()) {
            self->connection_->log(QStringLiteral("Reconnect Complete Called"));
            self->retry_ = false;
            // Without this the window would still run out and disconnect a connection that has
            // recovered.
            self->_windowTimer.clear();
            if (self->connection_->monitor()) self->connection_->monitor()->start();
            self->connection_->onReconnected();
            return;
        }
        self->connection_->log(QStringLiteral("Reconnect Failed:{0}"),
                               {valueText(attempt->fault())});
        self->dropSocket();
        // The pause between attempts is the same quarter of the keep-alive time-out: 20000 waits
        // 5000 ms. Without keep-alive data the next attempt is scheduled with no pause.
        double pause = self->connection_->keepAliveData()
                           ? self->connection_->keepAliveData()->timeout / 4
                           : 0;
        scheduler().callLater(self->_retryTimer, platform::Millis(pause),
                              [s = self.get()] { s->reconnectAttempt(); });
    });
}

// Clears retry_ and the retry timer first, so neither a pending attempt nor a scheduled one can
// revive the connection while it is being disconnected.
void WebSocketTransport::windowEnded() {
    retry_ = false;
    _retryTimer.clear();
    if (!connection_) return;
    IConnection& connection = *connection_;
    // Held until the end, since disconnecting may release the last other reference to this
    // transport.
    auto self = shared_from_this();
    if (socket_) stop(connection);
    connection.disconnect();
}

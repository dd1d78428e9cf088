#include "hub/signalr/Connection.h"

#include "hub/async/Util.h"
#include "hub/async/Value.h"
#include "hub/signalr/events/SignalREvent.h"
#include "hub/signalr/http/NegotiationResponse.h"
#include "hub/signalr/tasks/MessageReceivedTask.h"
#include "hub/signalr/tasks/TaskCommands.h"
#include "hub/signalr/transports/TransportHelpers.h"
#include "hub/signalr/transports/websockets/WebSocketTransport.h"
#include "hub/signalr/utils/Resources.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSysInfo>

namespace {
const QString kUserAgentFormat = QStringLiteral("{0}/{1} ({2})");

QString formatText(QString format, const QStringList& arguments) {
    for (int i = 0; i < arguments.size(); ++i)
        format.replace(QStringLiteral("{%1}").arg(i), arguments[i]);
    return format;
}
}  // namespace

Connection::Connection()
    : transport_(std::make_shared<WebSocketTransport>()),
      logOutput_([](const QString& line) { platform::debugLine(line); }) {}

Connection::~Connection() = default;

QString Connection::version() const {
    return LibVersion::VERSION;
}

double Connection::now() const {
    return double(platform::Context::current().scheduler().wallNow().toMSecsSinceEpoch());
}

QString Connection::dateFormatter() const {
    QDateTime wall = platform::Context::current().scheduler().wallNow().toLocalTime();
    QLocale locale;
    return locale.toString(wall.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(wall.time(), QStringLiteral("HH:mm:ss"));
}

bool Connection::changeState(const ConnectionState* oldState, const ConnectionState* newState) {
    if (state_ != oldState) return false;
    log(QStringLiteral("ChangeState({0}, {1})"), {stateText(oldState), stateText(newState)});
    state_ = newState;
    SignalRStateChangedEvent changed(SignalREvent::STATE_CHANGED, oldState, newState);
    dispatchEvent(changed);
    if (newState == ConnectionState::CONNECTED) {
        SignalREvent connected(SignalREvent::CONNECTED);
        dispatchEvent(connected);
    }
    return true;
}

void Connection::init(const QString& url, const QString& queryString, bool logging) {
    if (url.isEmpty()) throw ArgumentError(QStringLiteral("url"));
    if (url.contains(QLatin1Char('?')))
        throw ArgumentError(Resources::error_UrlCantContainQueryStringDirectly);
    url_ = QUrl(url.endsWith(QLatin1Char('/')) ? url : url + QLatin1Char('/'));
    queryString_ = queryString;
    logging_ = logging;
    reconnectWindow_ = 0;
    transportConnectTimeout_ = 0;
    items_.clear();
    headers_.clear();
    changeState(nullptr, ConnectionState::DISCONNECTED);
    protocol_ = Version(1, 3);
}

TaskPtr Connection::start() {
    lastMessageAt_ = lastActiveAt_ = now();
    if (!changeState(ConnectionState::DISCONNECTED, ConnectionState::CONNECTING))
        return connectTask_ ? connectTask_ : TaskCommands::empty();
    endedByServer_ = false;
    disconnectToken_ = CancelTokenSource::create();
    replaceTransport();
    connectTask_ = negotiationChain();
    return connectTask_;
}

TaskPtr Connection::startWithTransport(const ClientTransportPtr&) {
    // The WebSocket transport is the only one; start makes a fresh one.
    return start();
}

TaskPtr Connection::negotiationChain() {
    connectionData_ = onSending();
    TaskPtr negotiation = transport_->negotiate(*this, connectionData_);
    return negotiation
        ->bind([this](const QVariant& answer) -> TaskPtr {
            QString text = answer.toString();
            log(QStringLiteral("NegotiationResponse {0}"), {text});
            NegotiationResponse response = NegotiationResponse::fromText(text);
            connectionId_ = response.connectionId;
            connectionToken_ = response.connectionToken;
            disconnectTimeout_ = response.disconnectTimeout * 1000;
            transportConnectTimeout_ = response.transportConnectTimeout * 1000;
            double beatInterval = 0;
            if (response.keepAliveTimeout > 0) {
                keepAliveData_ = KeepAliveData(response.keepAliveTimeout);
                beatInterval = keepAliveData_->checkInterval;
            }
            reconnectWindow_ = platform::Settings::hubReconnectWindow().count();
            monitor_ = std::make_unique<HeartbeatMonitor>(*this, beatInterval);
            return transportStep();
        })
        ->catchWith([this](const QVariant& fault) {
            log(QStringLiteral("{0}"), {valueText(fault)});
            disconnect();
        });
}

TaskPtr Connection::transportStep() {
    TaskPtr attempt = transport_->start(this, connectionData_, disconnectToken_);
    return attempt->await([this] {
        if (changeState(ConnectionState::CONNECTING, ConnectionState::CONNECTED)) monitor_->start();
    });
}

void Connection::stop() {
    if (state_ == ConnectionState::DISCONNECTED) {
        log(QStringLiteral("Connection already disconnected"));
        return;
    }
    log(QStringLiteral("Stop"));
    if (monitor_) monitor_->stop();
    transport_->abort(*this, 30000, connectionData_);
    // A transport without a socket gives the task that never settles.
    transport_->stop(*this)->continueWith([this] { disconnect(); });
}

void Connection::replaceTransport() {
    // The old transport may be the caller (its message intake); it goes a
    // turn later.
    auto old = std::move(transport_);
    transport_ = std::make_shared<WebSocketTransport>();
    if (old) Util::defer([old] {});
}

void Connection::disconnectByServer() {
    if (state_ == ConnectionState::DISCONNECTED) return;
    endedByServer_ = true;
    disconnect();
}

void Connection::disconnect() {
    if (state_ == ConnectionState::DISCONNECTED) return;
    state_ = ConnectionState::DISCONNECTED;
    SignalRStateChangedEvent changed(SignalREvent::STATE_CHANGED, nullptr,
                                     ConnectionState::DISCONNECTED);
    dispatchEvent(changed);
    log(QStringLiteral("Disconnected"));
    SignalREvent disconnected(SignalREvent::DISCONNECTED);
    dispatchEvent(disconnected);
    if (disconnectToken_) disconnectToken_->cancel();
    if (monitor_) monitor_->dispose();
    log(QStringLiteral("transport.dispose({0})"), {connectionId_});
    replaceTransport();
    log(QStringLiteral("Closed"));
    connectionId_.clear();
    connectionToken_.clear();
    groupsToken_.clear();
    messageId_.clear();
    connectionData_.clear();
    onClosed();
}

TaskPtr Connection::send(const QJsonValue& value) {
    if (state_ == ConnectionState::DISCONNECTED)
        throw Error(QStringLiteral("You can't send data on a connection that is disconnected."));
    if (state_ != ConnectionState::CONNECTED) return TaskCommands::empty();
    // Written inside a list and taken out again, so a lone text or number is
    // JSON text as well (a text keeps its quotes).
    const QByteArray listed = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    const QString text = QString::fromUtf8(listed.mid(1, listed.size() - 2));
    log(QStringLiteral("SEND DATA: {0}"), {text});
    return transport_->send(*this, text, connectionData_);
}

void Connection::onMessageReceived(const QJsonValue& message) {
    // Still queued when the connection ended: it belongs to the ended one.
    if (state_ == ConnectionState::DISCONNECTED) return;
    SignalRReceivedEvent received(SignalREvent::RECEIVED, message);
    dispatchEvent(received);
}

void Connection::onClosed() {
    SignalREvent closed(SignalREvent::CLOSED);
    dispatchEvent(closed);
}

void Connection::onReceived(const QJsonValue& message) {
    // A frame that the old socket hands over in the turn of a disconnect.
    if (state_ == ConnectionState::DISCONNECTED) return;
    receiveQueue_.addTask(std::make_shared<MessageReceivedTask>(
        *this, [this](const QJsonValue& m) { onMessageReceived(m); }, message));
}

void Connection::onError(const QVariant& error) {
    SignalRErrorEvent event(SignalREvent::ERROR, error);
    dispatchEvent(event);
}

void Connection::onReconnecting() {
    log(QStringLiteral("Reconnecting"));
    SignalREvent event(SignalREvent::RECONNECTING);
    dispatchEvent(event);
}

void Connection::onReconnected() {
    log(QStringLiteral("Reconnected"));
    changeState(ConnectionState::RECONNECTING, ConnectionState::CONNECTED);
    SignalREvent event(SignalREvent::RECONNECTED);
    dispatchEvent(event);
}

void Connection::onConnectionSlow() {
    log(QStringLiteral("Connection slow"));
    SignalREvent event(SignalREvent::CONNECTION_SLOW);
    dispatchEvent(event);
}

void Connection::prepareRequest(IRequest& request) {
    request.setUserAgent(formatText(kUserAgentFormat, {QStringLiteral("SignalR.Client.Quarn"),
                                                       version(), QSysInfo::prettyProductName()}));
    request.setRequestHeaders(headers_);
}

void Connection::markLastMessage() {
    lastMessageAt_ = now();
}

bool Connection::markActive() {
    if (!TransportHelpers::verifyLastActive(*this)) return false;
    lastActiveAt_ = now();
    return true;
}

void Connection::log(const QString& format, const QStringList& arguments) {
    if (!logging_) return;
    logOutput_(QStringLiteral("[") + dateFormatter() + QStringLiteral("] SignalR: ") +
               formatText(format, arguments));
}

/*
 * Drives a hub connection through its states and tells listeners about each step. A start
 * negotiates through the transport, stores the identity and time-outs from the answer, opens the
 * transport and only then enters CONNECTED and starts the heartbeat. Received messages pass
 * through a queue before they are dispatched, while sends go straight to the transport. Failures
 * in the chain and a finished stop both end in disconnect, which clears the identity and puts a
 * fresh transport in place. Continuations are guarded by the connection's scope, and init has to
 * come before start.
 */
#include "hub/signalr/Connection.h"

#include "hub/async/Value.h"
#include "hub/signalr/NegotiationResponse.h"
#include "hub/signalr/SignalREvent.h"
#include "hub/signalr/tasks/MessageReceivedTask.h"
#include "hub/signalr/tasks/TaskCommands.h"
#include "hub/signalr/transports/TransportHelpers.h"
#include "hub/signalr/transports/WebSocketTransport.h"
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

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace hub {

namespace {
const QString kUserAgentFormat = u"{0}/{1} ({2})"_s;

// Fills {0}, {1} and so on by position: "ChangeState({0}, {1})" with "A" and "B" gives
// "ChangeState(A, B)". A placeholder without an argument stays as it is.
QString formatText(QString format, const QStringList& arguments) {
    for (int i = 0; i < arguments.size(); ++i) format.replace(u"{%1}"_s.arg(i), arguments[i]);
    return format;
}
}  // namespace

// The state stays null until init, so a start before that changes no state and returns an empty
// task.
Connection::Connection()
    : _transport(std::make_shared<WebSocketTransport>()), _logOutput([](const QString& line) {
          platform::debugLine(platform::hubConnectionArea(), line);
      }) {}

Connection::~Connection() {
    // Whatever waits on the token (the transport's attempts) ends with the
    // connection; the guarded continuations end with its scope.
    if (_disconnectToken) _disconnectToken->cancel();
}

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
           locale.toString(wall.time(), u"HH:mm:ss"_s);
}

// A compare-and-set: unless the connection is in oldState, nothing changes, no event goes out and
// the result is false. Callers use that result to skip work that belongs to the transition. The
// state is stored before the dispatch, so listeners already read the new one.
bool Connection::changeState(const ConnectionState* oldState, const ConnectionState* newState) {
    if (_state != oldState) return false;
    log(u"ChangeState({0}, {1})"_s, {stateText(oldState), stateText(newState)});
    _state = newState;
    SignalRStateChangedEvent changed(SignalREvent::STATE_CHANGED, oldState, newState);
    dispatchEvent(changed);
    if (newState == ConnectionState::CONNECTED) {
        SignalREvent connected(SignalREvent::CONNECTED);
        dispatchEvent(connected);
    }
    return true;
}

void Connection::init(const QString& url, const QString& queryString, bool logging) {
    // Both checks come before any assignment, so a rejected address leaves the connection as it
    // was.
    if (url.isEmpty()) throw ArgumentError(u"url"_s);
    if (url.contains(QLatin1Char('?')))
        throw ArgumentError(Resources::error_UrlCantContainQueryStringDirectly);
    // The address is kept with a trailing slash: "host/hub" becomes "host/hub/", and one that has
    // it already is unchanged.
    _url = QUrl(url.endsWith(QLatin1Char('/')) ? url : url + QLatin1Char('/'));
    _queryString = queryString;
    _logging = logging;
    _reconnectWindow = platform::Millis(0);
    _transportConnectTimeout = platform::Millis(0);
    _items.clear();
    _headers.clear();
    // Takes effect on the first init only; later the state is no longer null, so it stays and no
    // event is raised.
    changeState(nullptr, ConnectionState::DISCONNECTED);
    _protocol = Version(1, 3);
}

TaskPtr Connection::start() {
    _lastMessageAt = _lastActiveAt = now();
    // A start while one is under way, or after it succeeded, gets the task of that start instead
    // of a second negotiation.
    if (!changeState(ConnectionState::DISCONNECTED, ConnectionState::CONNECTING))
        return _connectTask ? _connectTask : TaskCommands::empty();
    _endedByServer = false;
    // Each start needs its own token, because disconnect cancels the one before.
    _disconnectToken = CancelTokenSource::create();
    replaceTransport();
    _connectTask = negotiationChain();
    return _connectTask;
}

TaskPtr Connection::startWithTransport(const ClientTransportPtr&) {
    // The WebSocket transport is the only one; start makes a fresh one.
    return start();
}

TaskPtr Connection::negotiationChain() {
    _connectionData = onSending();
    TaskPtr negotiation = _transport->negotiate(*this, _connectionData);
    // The transport step's task is returned into the chain, so the handler at the end sees a fault
    // of the negotiation as well as one of the socket's attempt.
    return negotiation
        ->bind(_scope.guard([this](const QVariant& answer) -> TaskPtr {
            QString text = answer.toString();
            log(u"NegotiationResponse {0}"_s, {text});
            NegotiationResponse response = NegotiationResponse::fromText(text);
            _connectionId = response.connectionId;
            _connectionToken = response.connectionToken;
            _disconnectTimeout = response.disconnectTimeout;
            _transportConnectTimeout = response.transportConnectTimeout;
            platform::Millis beatInterval{0};
            // A time-out of 0 means the server offers no keep-alive, and the beat interval then
            // stays 0.
            if (response.keepAliveTimeout > 0s) {
                _keepAliveData = KeepAliveData(response.keepAliveTimeout);
                beatInterval = _keepAliveData->checkInterval;
            }
            _reconnectWindow = platform::Settings::hubReconnectWindow();
            // Has to exist before the transport step, whose continuation starts it without a null
            // check.
            _monitor = std::make_unique<HeartbeatMonitor>(*this, beatInterval);
            return transportStep();
        }))
        ->catchWith(_scope.guard([this](const QVariant& fault) {
            log(u"{0}"_s, {valueText(fault)});
            disconnect();
        }));
}

TaskPtr Connection::transportStep() {
    TaskPtr attempt = _transport->start(this, _connectionData, _disconnectToken);
    return attempt->await(_scope.guard([this] {
        // If the connection was ended while the socket was opening, the state is no longer
        // CONNECTING, and the heartbeat must not start.
        if (changeState(ConnectionState::CONNECTING, ConnectionState::CONNECTED)) _monitor->start();
    }));
}

void Connection::stop() {
    if (_state == ConnectionState::DISCONNECTED) {
        log(u"Connection already disconnected"_s);
        return;
    }
    log(u"Stop"_s);
    // Silenced first, so that no beat reports a slow or lost connection while the transport is
    // being shut down.
    if (_monitor) _monitor->stop();
    _transport->abort(*this, 30s, _connectionData);
    // A transport without a socket gives the task that never settles.
    _transport->stop(*this)->continueWith(_scope.guard([this] { disconnect(); }));
}

void Connection::replaceTransport() {
    if (_transport) {
        // Only the first transport retired in a turn schedules the clearing, which then drops the
        // whole batch. The deferral hangs on the scope, so it cannot touch a connection that is
        // gone.
        if (_retired.empty())
            platform::Context::current().scheduler().defer(_scope, [this] { _retired.clear(); });
        _retired.push_back(std::move(_transport));
    }
    _transport = std::make_shared<WebSocketTransport>();
}

void Connection::disconnectByServer() {
    if (_state == ConnectionState::DISCONNECTED) return;
    _endedByServer = true;
    disconnect();
}

void Connection::disconnect() {
    if (_state == ConnectionState::DISCONNECTED) return;
    // Set before any event goes out: a listener that calls disconnect or stop again finds the
    // connection already ended and returns at once.
    _state = ConnectionState::DISCONNECTED;
    SignalRStateChangedEvent changed(SignalREvent::STATE_CHANGED, nullptr,
                                     ConnectionState::DISCONNECTED);
    dispatchEvent(changed);
    log(u"Disconnected"_s);
    SignalREvent disconnected(SignalREvent::DISCONNECTED);
    dispatchEvent(disconnected);
    if (_disconnectToken) _disconnectToken->cancel();
    if (_monitor) _monitor->dispose();
    log(u"transport.dispose({0})"_s, {_connectionId});
    // Leaves an unused transport ready, so _transport is not null between two runs.
    replaceTransport();
    log(u"Closed"_s);
    // Cleared after the log line above has used the id and before onClosed, so listeners of CLOSED
    // find no identity left.
    _connectionId.clear();
    _connectionToken.clear();
    _groupsToken.clear();
    _messageId.clear();
    _connectionData.clear();
    onClosed();
}

TaskPtr Connection::send(const QJsonValue& value) {
    if (_state == ConnectionState::DISCONNECTED)
        throw Error(u"You can't send data on a connection that is disconnected."_s);
    // While connecting or reconnecting the value is not kept for later: the caller gets an empty
    // task and nothing is sent.
    if (_state != ConnectionState::CONNECTED) return TaskCommands::empty();
    // Written inside a list and taken out again, so a lone text or number is
    // JSON text as well (a text keeps its quotes).
    const QByteArray listed = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Cuts off the two brackets: 5 is written as [5], three bytes, and the one byte from index 1
    // is "5".
    const QString text = QString::fromUtf8(listed.mid(1, listed.size() - 2));
    log(u"SEND DATA: {0}"_s, {text});
    return _transport->send(*this, text, _connectionData);
}

void Connection::onMessageReceived(const QJsonValue& message) {
    // Still queued when the connection ended: it belongs to the ended one.
    if (_state == ConnectionState::DISCONNECTED) return;
    SignalRReceivedEvent received(SignalREvent::RECEIVED, message);
    dispatchEvent(received);
}

void Connection::onClosed() {
    SignalREvent closed(SignalREvent::CLOSED);
    dispatchEvent(closed);
}

void Connection::onReceived(const QJsonValue& message) {
    // A frame that the old socket hands over in the turn of a disconnect.
    if (_state == ConnectionState::DISCONNECTED) return;
    // Delivery goes through the queue, so the state can change before the message's turn;
    // onMessageReceived checks it again for that reason.
    _receiveQueue.addTask(std::make_shared<MessageReceivedTask>(
        *this, [this](const QJsonValue& m) { onMessageReceived(m); }, message));
}

void Connection::onError(const QVariant& error) {
    SignalRErrorEvent event(SignalREvent::ERROR, error);
    dispatchEvent(event);
}

void Connection::onReconnecting() {
    log(u"Reconnecting"_s);
    SignalREvent event(SignalREvent::RECONNECTING);
    dispatchEvent(event);
}

void Connection::onReconnected() {
    log(u"Reconnected"_s);
    // Listeners get STATE_CHANGED and CONNECTED from this call before RECONNECTED follows. From
    // any state other than RECONNECTING only RECONNECTED is raised.
    changeState(ConnectionState::RECONNECTING, ConnectionState::CONNECTED);
    SignalREvent event(SignalREvent::RECONNECTED);
    dispatchEvent(event);
}

void Connection::onConnectionSlow() {
    log(u"Connection slow"_s);
    SignalREvent event(SignalREvent::CONNECTION_SLOW);
    dispatchEvent(event);
}

void Connection::prepareRequest(IRequest& request) {
    request.setUserAgent(formatText(
        kUserAgentFormat, {u"SignalR.Client.Quarn"_s, version(), QSysInfo::prettyProductName()}));
    request.setRequestHeaders(_headers);
}

void Connection::markLastMessage() {
    _lastMessageAt = now();
}

bool Connection::markActive() {
    // On a refusal the old time stays, so a failed check does not count as activity.
    if (!TransportHelpers::verifyLastActive(*this)) return false;
    _lastActiveAt = now();
    return true;
}

void Connection::log(const QString& format, const QStringList& arguments) {
    // Either switch is enough to write the line.
    if (!_logging && !platform::hubConnectionArea().isDebugEnabled()) return;
    _logOutput(u"["_s + dateFormatter() + u"] SignalR: "_s + formatText(format, arguments));
}

}  // namespace hub

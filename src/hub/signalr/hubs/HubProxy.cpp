/*
 * Sends invocations of one hub's methods and passes the server's calls to the handlers registered
 * for them. An invocation travels as a HubInvocation, and its answer returns through the callback
 * held by HubConnection, which settles the task given to the caller. The hub state goes out with
 * each invocation and is replaced by what a successful answer brings.
 */
#include "hub/signalr/hubs/HubProxy.h"

#include "hub/async/TaskSource.h"
#include "hub/async/Value.h"
#include "hub/signalr/hubs/HubConnection.h"
#include "hub/signalr/hubs/HubException.h"
#include "hub/signalr/tasks/TaskCommands.h"

using namespace Qt::StringLiterals;

namespace hub {

HubProxy::HubProxy(HubConnection& connection, QString hubName)
    : _connection(connection), _hubName(std::move(hubName)) {}

void HubProxy::setState(const QString& key, const QString& value) {
    if (!_state) _state = QJsonObject();
    _state->insert(key, value);
}

QString HubProxy::getState(const QString& key) const {
    if (!_state || !_state->contains(key)) return {};
    // A value that is not a text also reads as a null text.
    return _state->value(key).toString();
}

TaskPtr HubProxy::invoke(const QString& method, const QJsonArray& args) {
    return invoke$T(method, {}, false, args);
}

TaskPtr HubProxy::invoke$T(const QString& method, const PayloadClass& type, bool,
                           const QJsonArray& args) {
    // Checked before the arguments, so an empty method name raises an error only while connected.
    if (_connection.state() != ConnectionState::CONNECTED) return TaskCommands::empty();
    if (method.isEmpty()) throw ArgumentError(u"method"_s);
    auto task = TaskSource::create();
    // Registered before sending, so an answer that arrives during send already finds it. The
    // callback uses this proxy, which the same connection owns.
    QString id = _connection.registerCallback([this, task, type](const HubResult* result) {
        if (!result) {
            task->trySetCancelled();
            return;
        }
        if (!result->error.isEmpty()) {
            if (result->isHubException)
                task->trySetFault(HubException(result->error, result->errorData));
            else
                task->trySetFault(IllegalOperationError(result->error));
            return;
        }
        // Replaces the whole state and does not merge; an answer without a state object leaves
        // none. Failed answers return above and keep the old state.
        _state = result->state;
        QVariant value;
        // Making or parsing the payload may throw; the fault then settles the task and does not
        // escape into message handling.
        try {
            if (isTruthy(QVariant::fromValue(result->result)))
                value = makePayload(type, result->result);
            else
                value = type ? QVariant::fromValue(type())
                             : QVariant::fromValue(QJsonValue(QJsonObject()));
        } catch (...) {
            task->trySetFault(payloadError(currentFault()));
            return;
        }
        task->trySetResult(value);
    });
    // Without a state, "S" is sent as an empty object.
    HubInvocation invocation{id, _hubName, method, args, _state.value_or(QJsonObject())};
    _connection.send(invocation.minify());
    return task;
}

Subscription& HubProxy::subscribe(const QString& method) {
    if (method.isEmpty()) throw ArgumentError(u"eventName"_s);
    // Creates an entry without a handler if there is none; the caller fills it in through the
    // reference.
    return _subscriptions[method];
}

void HubProxy::on(const QString& method, const PayloadClass& type, Subscription::Handler handler) {
    if (method.isEmpty()) throw ArgumentError(u"eventName"_s);
    if (!handler) throw ArgumentError(u"onData"_s);
    // One handler per method: a second call replaces the class and handler of the first.
    Subscription& subscription = _subscriptions[method];
    subscription.$T = type;
    subscription.received = std::move(handler);
}

void HubProxy::off(const QString& method) {
    _subscriptions.erase(method);
}

void HubProxy::invokeEvent(const QString& method, const QJsonArray& args) {
    auto it = _subscriptions.find(method);
    // Calls without a subscription are dropped silently.
    if (it == _subscriptions.end()) return;
    // Copied: a handler may drop its own subscription.
    Subscription subscription = it->second;
    subscription.onReceived(args);
}

}  // namespace hub

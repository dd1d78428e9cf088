#include "hub/signalr/hubs/HubProxy.h"

#include "hub/async/TaskSource.h"
#include "hub/async/Value.h"
#include "hub/signalr/hubs/HubConnection.h"
#include "hub/signalr/hubs/HubException.h"
#include "hub/signalr/tasks/TaskCommands.h"

HubProxy::HubProxy(HubConnection& connection, QString hubName)
    : connection_(connection), hubName_(std::move(hubName)) {}

void HubProxy::setState(const QString& key, const QString& value) {
    if (!state_) state_ = QJsonObject();
    state_->insert(key, value);
}

QString HubProxy::getState(const QString& key) const {
    if (!state_ || !state_->contains(key)) return {};
    return state_->value(key).toString();
}

TaskPtr HubProxy::invoke(const QString& method, const QJsonArray& args) {
    return invoke$T(method, {}, false, args);
}

TaskPtr HubProxy::invoke$T(const QString& method, const PayloadClass& type, bool,
                           const QJsonArray& args) {
    if (connection_.state() != ConnectionState::CONNECTED) return TaskCommands::empty();
    if (method.isEmpty()) throw ArgumentError(QStringLiteral("method"));
    auto task = TaskSource::create();
    QString id = connection_.registerCallback([this, task, type](const HubResult* result) {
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
        state_ = result->state;
        QVariant value;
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
    HubInvocation invocation{id, hubName_, method, args, state_.value_or(QJsonObject())};
    connection_.send(invocation.minify());
    return task;
}

Subscription& HubProxy::subscribe(const QString& method) {
    if (method.isEmpty()) throw ArgumentError(QStringLiteral("eventName"));
    return subscriptions_[method];
}

void HubProxy::on(const QString& method, const PayloadClass& type, Subscription::Handler handler) {
    if (method.isEmpty()) throw ArgumentError(QStringLiteral("eventName"));
    if (!handler) throw ArgumentError(QStringLiteral("onData"));
    Subscription& subscription = subscriptions_[method];
    subscription.$T = type;
    subscription.received = std::move(handler);
}

void HubProxy::off(const QString& method) {
    subscriptions_.erase(method);
}

void HubProxy::invokeEvent(const QString& method, const QJsonArray& args) {
    auto it = subscriptions_.find(method);
    if (it == subscriptions_.end()) return;
    // Copied: a handler may drop its own subscription.
    Subscription subscription = it->second;
    subscription.onReceived(args);
}

/*
 * Routes hub traffic over one connection. HubProxy registers a callback for each invocation it
 * sends, and the id it gets back comes home in the "I" field of the answer, which finds that
 * callback again. Messages without an id are calls from the server and go to the proxy of the hub
 * they name. When the connection is reconnecting or closed, the callbacks still waiting are
 * failed, so no caller waits for an answer to them.
 */
#include "hub/signalr/hubs/HubConnection.h"

#include "hub/async/Value.h"
#include "hub/signalr/utils/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace hub {

HubConnection::HubConnection() = default;

HubConnection::~HubConnection() = default;

HubProxy& HubConnection::createHubProxy(const QString& hubName) {
    // Applies to known names too: fetch proxies before starting and keep the reference, which
    // stays valid as long as the connection.
    if (state() != ConnectionState::DISCONNECTED)
        throw IllegalOperationError(Resources::error_ProxiesCannotBeAddedConnectionStarted);
    auto& proxy = _hubs[hubName];
    if (!proxy) proxy = std::make_unique<HubProxy>(*this, hubName);
    return *proxy;
}

QString HubConnection::registerCallback(ResultCallback callback) {
    // Ids run "0", "1", "2" and are not reused after removal, so a late answer cannot reach a
    // newer callback.
    QString id = QString::number(_callbackCounter);
    _callbacks[id] = std::move(callback);
    ++_callbackCounter;
    return id;
}

void HubConnection::removeCallback(const QString& id) {
    _callbacks.erase(id);
}

QString HubConnection::onSending() {
    QJsonArray hubs;
    // Hubs "a" and "b" give [{"name":"a"},{"name":"b"}]; with no hubs the text is [].
    for (const auto& [name, proxy] : _hubs) hubs.append(QJsonObject{{u"name"_s, name}});
    return QString::fromUtf8(QJsonDocument(hubs).toJson(QJsonDocument::Compact));
}

void HubConnection::onMessageReceived(const QJsonValue& message) {
    const QJsonObject m = message.toObject();
    const QString id = idText(m.value(u"I"_s));
    if (m.contains(u"I"_s) && !id.isEmpty()) {
        HubResult result(m);
        auto it = _callbacks.find(result.id);
        if (it != _callbacks.end()) {
            // Taken out of the map before the call, so the callback runs once and may itself
            // register or remove callbacks.
            ResultCallback callback = std::move(it->second);
            _callbacks.erase(it);
            callback(&result);
        } else {
            log(u"Callback with id {0} not found!"_s, {result.id});
        }
    } else {
        auto it = _hubs.find(m.value(u"H"_s).toString());
        if (it != _hubs.end())
            it->second->invokeEvent(m.value(u"M"_s).toString(), m.value(u"A"_s).toArray());
    }
    Connection::onMessageReceived(message);
}

void HubConnection::failPending(const QString& text) {
    HubResult failure = HubResult::failed(text);
    // Moved aside first: a callback that registers a new one while failing adds it to the emptied
    // map, outside this round.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& [id, callback] : callbacks) callback(&failure);
}

void HubConnection::onReconnecting() {
    failPending(Resources::message_Reconnecting);
    Connection::onReconnecting();
}

void HubConnection::onClosed() {
    failPending(Resources::message_ConnectionClosed);
    Connection::onClosed();
}

}  // namespace hub

#pragma once

#include "hub/async/ITask.h"
#include "hub/signalr/hubs/Subscription.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>

namespace hub {

class HubConnection;

// The client's view of one hub: invokes its methods and holds the handlers of
// the client methods it may call.
class HubProxy {
public:
    HubProxy(HubConnection& connection, QString hubName);

    void setState(const QString& key, const QString& value);
    // None (a null text) when the key or the whole state is missing.
    QString getState(const QString& key) const;
    // Gives the task that never settles when the connection is not CONNECTED.
    TaskPtr invoke(const QString& method, const QJsonArray& args = {});
    TaskPtr invoke$T(const QString& method, const PayloadClass& type, bool returnsCollection,
                     const QJsonArray& args);
    Subscription& subscribe(const QString& method);
    void on(const QString& method, const PayloadClass& type, Subscription::Handler handler);
    void off(const QString& method);
    void invokeEvent(const QString& method, const QJsonArray& args);

    const QString& hubName() const { return _hubName; }
    const std::optional<QJsonObject>& state() const { return _state; }
    void setStateObject(std::optional<QJsonObject> state) { _state = std::move(state); }

private:
    HubConnection& _connection;
    QString _hubName;
    std::optional<QJsonObject> _state;
    std::map<QString, Subscription> _subscriptions;
};

}  // namespace hub

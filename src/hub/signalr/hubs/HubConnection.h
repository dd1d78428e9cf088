#pragma once

#include "hub/signalr/Connection.h"
#include "hub/signalr/hubs/HubInvocation.h"
#include "hub/signalr/hubs/HubProxy.h"

#include <functional>
#include <map>
#include <memory>

namespace hub {

// A connection that speaks the hub protocol: one proxy per hub, numbered
// invocations matched to their results, client-method calls to the handlers.
class HubConnection : public Connection {
public:
    using ResultCallback = std::function<void(const HubResult*)>;

    HubConnection();
    ~HubConnection() override;

    HubProxy& createHubProxy(const QString& hubName);
    QString registerCallback(ResultCallback callback);
    void removeCallback(const QString& id);

    QString onSending() override;
    void onMessageReceived(const QJsonValue& message) override;
    void onReconnecting() override;
    void onClosed() override;

    std::size_t pendingCallbacks() const { return _callbacks.size(); }

private:
    void failPending(const QString& text);

    quint64 _callbackCounter = 0;
    std::map<QString, std::unique_ptr<HubProxy>> _hubs;
    std::map<QString, ResultCallback> _callbacks;
};

}  // namespace hub

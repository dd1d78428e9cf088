#pragma once

#include "core/GrowingPause.h"
#include "hub/signalr/hubs/HubConnection.h"

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Scope.h"

#include <QDateTime>

namespace hub {

// The kiosk's side of the real-time hub: one hub connection with one proxy,
// started when the adapter is made. It registers the seat, answers the hub's
// keep-alive calls, applies menu changes to the models, turns the hub's login
// into the logged-in guest and sends the service calls.
//
// A kiosk runs for weeks: a connection that has ended (an outage longer than
// the reconnect window, a boot before the network was up, the server's
// disconnect command) is started afresh after a growing pause (GrowingPause);
// after the server's command the longest pause. While the hub has been down for longer
// than the reconnect window, the master data are polled as without a hub.
class SignalRManager : public platform::EventDispatcher, public platform::Single<SignalRManager> {
public:
    static constexpr const char* kSingletonError = "Singleton... use SignalManager.instance";

    static inline const QString LISTEN_KEEP_ALIVE = QStringLiteral("keepAlive");
    static inline const QString LISTEN_RESET_COUNTER = QStringLiteral("resetCounter");
    static inline const QString LISTEN_SSO_LOGIN = QStringLiteral("ssoLogin");
    static inline const QString LISTEN_CONNECTION_MESSAGE = QStringLiteral("connectionMessage");
    static inline const QString LISTEN_PRODUCT_CHANGE = QStringLiteral("productChanged");
    static inline const QString LISTEN_CATEGORY_CHANGE = QStringLiteral("categoryChanged");
    static inline const QString LISTEN_DORV_MODE = QStringLiteral("dorvMode");
    static inline const QString LISTEN_AVAILABILITY_UPDATE = QStringLiteral("availabilityUpdate");
    static inline const QString LISTEN_SERVICE_CALL = QStringLiteral("serviceCall");
    static inline const QString SEND_ALIVE = QStringLiteral("alive");
    static inline const QString SEND_SERVICE_CALL = QStringLiteral("serviceCall");
    static inline const QString SEND_REGISTER_RESTAURANT = QStringLiteral("registerRestaurant");

    // A connection that stood this long starts the pauses over.
    static constexpr platform::Millis HELD{60000};

    SignalRManager();
    ~SignalRManager() override;

    // Sends an open (true) or withdrawn (false) service call. Returns the
    // invocation's task, or null when the connection is not connected and so
    // nothing was sent.
    TaskPtr callService(bool open);
    const ConnectionState* state() const { return _connection.state(); }
    HubConnection& connection() { return _connection; }

    // The current moment in UTC to the minute: "yyyy-MM-ddTHH:mm:00Z".
    static QString timeStamp();

private:
    void onKeepAlive(const QVariant& payload);
    void onAvailabilityUpdate(const QVariant& payload);
    void onProductChange(const QVariant& payload);
    void onCategoryChange(const QVariant& payload);
    void onSsoLogin(const QVariant& payload);
    QString issuer() const;
    void registerRestaurant();
    void start();
    void onStateChange(const ConnectionState* state);
    void scheduleRestart();
    void watchOutage();

    HubConnection _connection;
    HubProxy* _proxy = nullptr;
    // The registration sent last; answered once the server has it.
    TaskPtr _registration;
    core::GrowingPause _restartPause;
    double _connectedAt = -1;
    bool _started = false;
    platform::TaskId _restart = 0;
    platform::TaskId _outage = 0;
    platform::Scope _scope;
};

}  // namespace hub

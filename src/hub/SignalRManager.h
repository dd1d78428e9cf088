#pragma once

#include "hub/signalr/HubConnection.h"

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Context.h"

#include <QDateTime>

// The kiosk's side of the real-time hub: one hub connection with one proxy,
// started once when the adapter is made. It registers the seat, answers the
// hub's keep-alive calls, applies menu changes to the models, turns the hub's
// login into the logged-in guest and sends the service calls.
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

    SignalRManager();
    ~SignalRManager() override;

    // Sends an open (true) or withdrawn (false) service call. Returns the
    // invocation's task, or null when the connection is not connected and so
    // nothing was sent.
    TaskPtr callService(bool open);
    const ConnectionState* state() const { return connection_.state(); }
    HubConnection& connection() { return connection_; }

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

    HubConnection connection_;
    HubProxy* proxy_ = nullptr;
    // The registration sent last; answered once the server has it.
    TaskPtr registration_;
    platform::Scope _scope;
};

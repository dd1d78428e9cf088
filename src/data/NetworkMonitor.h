#pragma once

#include "data/api/NetworkCheck.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"
#include "platform/runtime/Context.h"

namespace data {

// Probes the network until one answer has status 200, every 5 s while offline.
class NetworkMonitor : public platform::EventDispatcher, public platform::Single<NetworkMonitor> {
public:
    static constexpr const char* kSingletonError = "Singleton - use NetworkMonitor.instance";
    static inline const QString NETWORK_CHANGE = QStringLiteral("networkChange");
    static constexpr platform::Millis INTERVAL{5000};

    NetworkMonitor();

    // The first probe, at once.
    void start();
    bool networkStatus() const { return _networkStatus; }
    bool flagBusy() const { return _isBusy; }
    bool timerRunning() const { return _timer.running(); }

private:
    void check();
    void result(bool online);
    void offline(const QString& reason);

    platform::Timer _timer;
    NetworkCheck _networkCheck;
    bool _networkStatus = false;
    bool _oldStatus = false;
    bool _isBusy = false;
    QString _lastReason;
    platform::Scope _scope;
};

}  // namespace data

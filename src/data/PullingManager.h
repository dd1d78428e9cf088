#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"
#include "platform/runtime/Context.h"

#include <memory>

namespace data {

class ApiApplicationMode;
class NetworkMonitor;

// Once the network is up, reads the application mode, sets the hub switch,
// polls the master-data changes every PULLING_INTERVAL when the hub is off,
// and dispatches COMPLETE once.
class PullingManager : public platform::EventDispatcher, public platform::Single<PullingManager> {
public:
    static constexpr const char* kSingletonError = "Singleton - use PullingManager.instance";
    static inline const QString COMPLETE = QStringLiteral("complete");
    // A failed transfer of the document is tried again after this long.
    static constexpr platform::Millis RETRY{5000};

    PullingManager();

    bool polling() const { return _timer != nullptr; }
    // With the hub on: while the hub is down for long, the master data are
    // polled as without it; when it is back, one poll catches up and the
    // polling stops.
    void setHubDown(bool down);

private:
    void onNetworkChange();
    void onApplicationMode();
    void startPulling();

    NetworkMonitor& _networkMonitor;
    ApiApplicationMode& _apiAppMode;
    std::unique_ptr<platform::Timer> _timer;
    platform::ListenerHandle _networkListener;
    // Until the application mode has been read.
    platform::Scope _modeScope;
    platform::Scope _scope;
    bool _hubDown = false;
};

}  // namespace data

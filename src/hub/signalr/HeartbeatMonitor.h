#pragma once

#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Scope.h"

namespace hub {

class IConnection;

// Watches the keep-alive frames of a connection: warns once when two thirds
// of the time-out passed without a frame, declares the connection lost once
// the whole time-out passed.
class HeartbeatMonitor {
public:
    HeartbeatMonitor(IConnection& connection, platform::Millis beatInterval);
    HeartbeatMonitor(const HeartbeatMonitor&) = delete;
    HeartbeatMonitor& operator=(const HeartbeatMonitor&) = delete;

    void start();
    void stop();
    void beat();
    void dispose();

    bool hasBeenWarned() const { return _hasBeenWarned; }
    bool timedOut() const { return _timedOut; }
    bool isDisposed() const { return _isDisposed; }
    bool running() const { return !_timer.empty(); }

private:
    void checkKeepAlive(platform::Millis elapsed);

    bool _hasBeenWarned = false;
    bool _timedOut = false;
    bool _isDisposed = false;
    IConnection& _connection;
    platform::Millis _beatInterval;
    bool _keepAlive = false;
    platform::Scope _timer;
};

}  // namespace hub

#pragma once

#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Scope.h"

class IConnection;

// Watches the keep-alive frames of a connection: warns once when two thirds
// of the time-out passed without a frame, declares the connection lost once
// the whole time-out passed.
class HeartbeatMonitor {
public:
    HeartbeatMonitor(IConnection& connection, double beatInterval);
    HeartbeatMonitor(const HeartbeatMonitor&) = delete;
    HeartbeatMonitor& operator=(const HeartbeatMonitor&) = delete;

    void start();
    void stop();
    void beat();
    void dispose();

    bool hasBeenWarned() const { return hasBeenWarned_; }
    bool timedOut() const { return timedOut_; }
    bool isDisposed() const { return isDisposed_; }
    bool running() const { return !_timer.empty(); }

private:
    void checkKeepAlive(double elapsed);

    bool hasBeenWarned_ = false;
    bool timedOut_ = false;
    bool isDisposed_ = false;
    IConnection& connection_;
    double beatInterval_;
    bool keepAlive_ = false;
    platform::Scope _timer;
};

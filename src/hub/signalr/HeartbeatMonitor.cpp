#include "hub/signalr/HeartbeatMonitor.h"

#include "hub/signalr/interfaces/IConnection.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

namespace {
platform::Scheduler& scheduler() {
    return platform::Context::current().scheduler();
}
}  // namespace

HeartbeatMonitor::HeartbeatMonitor(IConnection& connection, double beatInterval)
    : connection_(connection), beatInterval_(beatInterval) {}

void HeartbeatMonitor::start() {
    isDisposed_ = false;
    connection_.markLastMessage();
    connection_.markActive();
    keepAlive_ = connection_.keepAliveData().has_value() && connection_.transport() &&
                 connection_.transport()->supportsKeepAlive();
    hasBeenWarned_ = false;
    timedOut_ = false;
    stop();
    scheduler().callEvery(_timer, platform::Millis(beatInterval_), [this] { beat(); });
}

void HeartbeatMonitor::stop() {
    _timer.clear();
}

void HeartbeatMonitor::dispose() {
    stop();
    isDisposed_ = true;
}

void HeartbeatMonitor::beat() {
    double elapsed = platform::Context::current().scheduler().wallNow().toMSecsSinceEpoch() -
                     connection_.lastMessageAt();
    if (keepAlive_) checkKeepAlive(elapsed);
    connection_.markActive();
}

void HeartbeatMonitor::checkKeepAlive(double elapsed) {
    if (connection_.state() != ConnectionState::CONNECTED) return;
    const KeepAliveData& data = *connection_.keepAliveData();
    if (elapsed >= data.timeout) {
        if (timedOut_) return;
        connection_.log(QStringLiteral(
            "Keep alive timed out.  Notifying transport that connection has been lost."));
        timedOut_ = true;
        connection_.transport()->lostConnection(connection_);
    } else if (elapsed >= data.timeoutWarning) {
        if (hasBeenWarned_) return;
        connection_.log(QStringLiteral("Keep alive has been missed, connection may be dead/slow."));
        hasBeenWarned_ = true;
        connection_.onConnectionSlow();
    } else {
        hasBeenWarned_ = false;
        timedOut_ = false;
    }
}

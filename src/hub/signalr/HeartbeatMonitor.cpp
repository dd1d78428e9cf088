/*
 * Measures on a repeating timer how long a connection has been silent, and reports it as slow or
 * lost. Each beat also marks the connection active, whether or not keep-alive is in use.
 */
#include "hub/signalr/HeartbeatMonitor.h"

#include "hub/signalr/IConnection.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

using namespace Qt::StringLiterals;

namespace hub {

namespace {
platform::Scheduler& scheduler() {
    return platform::Context::current().scheduler();
}
}  // namespace

HeartbeatMonitor::HeartbeatMonitor(IConnection& connection, platform::Millis beatInterval)
    : _connection(connection), _beatInterval(beatInterval) {}

void HeartbeatMonitor::start() {
    _isDisposed = false;
    // Restarts the silence from now, so time before the start is not counted.
    _connection.markLastMessage();
    _connection.markActive();
    // Decided once per start. It also guarantees that checkKeepAlive finds data to dereference.
    _keepAlive = _connection.keepAliveData().has_value() && _connection.transport() &&
                 _connection.transport()->supportsKeepAlive();
    _hasBeenWarned = false;
    _timedOut = false;
    // Drops an earlier timer, so a repeated start leaves one running.
    stop();
    scheduler().callEvery(_timer, _beatInterval, [this] { beat(); });
}

void HeartbeatMonitor::stop() {
    _timer.clear();
}

void HeartbeatMonitor::dispose() {
    stop();
    _isDisposed = true;
}

void HeartbeatMonitor::beat() {
    const platform::Millis elapsed(
        platform::Context::current().scheduler().wallNow().toMSecsSinceEpoch() -
        _connection.lastMessageAt());
    if (_keepAlive) checkKeepAlive(elapsed);
    _connection.markActive();
}

void HeartbeatMonitor::checkKeepAlive(platform::Millis elapsed) {
    if (_connection.state() != ConnectionState::CONNECTED) return;
    const KeepAliveData& data = *_connection.keepAliveData();
    // The longer limit is tested first, since it passes the warning limit too. With limits of 20
    // and 30 s, 25 s of silence warns and 30 s reports the loss.
    if (elapsed >= data.timeout) {
        if (_timedOut) return;
        _connection.log(
            u"Keep alive timed out.  Notifying transport that connection has been lost."_s);
        _timedOut = true;
        _connection.transport()->lostConnection(_connection);
    } else if (elapsed >= data.timeoutWarning) {
        if (_hasBeenWarned) return;
        _connection.log(u"Keep alive has been missed, connection may be dead/slow."_s);
        _hasBeenWarned = true;
        _connection.onConnectionSlow();
    } else {
        // A fresh frame rearms both notices for the next silence.
        _hasBeenWarned = false;
        _timedOut = false;
    }
}

}  // namespace hub

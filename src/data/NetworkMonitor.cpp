#include "data/NetworkMonitor.h"

#include "core/Log.h"

using platform::net::HttpLoader;
using platform::net::HttpStatusEvent;

NetworkMonitor::NetworkMonitor() : _timer(INTERVAL_MS) {
    listeners_ +=
        _timer.addEventListener(platform::Timer::TIMER, [this](platform::Event&) { check(); });
    listeners_ += _networkCheck.on<HttpStatusEvent>(
        HttpLoader::HTTP_RESPONSE_STATUS, [this](HttpStatusEvent& e) { result(e.status == 200); });
    listeners_ += _networkCheck.addEventListener(HttpLoader::IO_ERROR,
                                                 [this](platform::Event&) { result(false); });
}

void NetworkMonitor::start() {
    check();
}

void NetworkMonitor::check() {
    if (_isBusy) return;
    _isBusy = true;
    _networkCheck.start();
}

void NetworkMonitor::result(bool online) {
    _oldStatus = _networkStatus;
    _networkStatus = online;
    if (online) {
        if (_timer.running()) _timer.stop();
    } else if (!_timer.running()) {
        _timer.start();
    }
    _isBusy = false;
    if (_networkStatus != _oldStatus) {
        Log::log(QStringLiteral("networkStatus: ") +
                 (_networkStatus ? QStringLiteral("true") : QStringLiteral("false")));
        dispatchEvent(NETWORK_CHANGE);
    }
}

#include "data/NetworkMonitor.h"

#include "core/Log.h"

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

using platform::net::HttpLoader;
using platform::net::HttpStatusEvent;

NetworkMonitor::NetworkMonitor() : _timer(INTERVAL) {
    _timer.addEventListener(_scope, platform::Timer::TIMER, [this](platform::Event&) { check(); });
    _networkCheck.on<HttpStatusEvent>(
        _scope, HttpLoader::HTTP_RESPONSE_STATUS, [this](HttpStatusEvent& e) {
            if (e.status != 200) offline(u"http status code "_s + QString::number(e.status));
            result(e.status == 200);
        });
    _networkCheck.on<platform::net::HttpErrorEvent>(_scope, HttpLoader::IO_ERROR,
                                                    [this](platform::net::HttpErrorEvent& e) {
                                                        offline(e.text);
                                                        result(false);
                                                    });
}

void NetworkMonitor::offline(const QString& reason) {
    // Once per reason, not every few seconds while it lasts.
    if (reason == _lastReason) return;
    _lastReason = reason;
    Log::log(u"network probe failed: "_s + reason);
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
        _lastReason.clear();
        if (_timer.running()) _timer.stop();
    } else if (!_timer.running()) {
        _timer.start();
    }
    _isBusy = false;
    if (_networkStatus != _oldStatus) {
        Log::log(u"networkStatus: "_s + (_networkStatus ? u"true"_s : u"false"_s));
        dispatchEvent(NETWORK_CHANGE);
    }
}

}  // namespace data

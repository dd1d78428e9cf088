/*
 * Brings up the supply of master-data changes in one-shot steps: the first online notice triggers
 * a read of the application mode, whose answer sets ConfigManager's signal, may start polling and
 * is then passed on as COMPLETE. From then on setHubDown() starts and stops the same timer, but
 * only while signal is on. A non-null _timer is what polling() reports, so the pointer itself is
 * the polling state.
 */
#include "data/PullingManager.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/MasterDataModeEnum.h"
#include "data/NetworkMonitor.h"
#include "data/api/ApiApplicationMode.h"
#include "data/api/ApiMasterData.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

using platform::net::HttpLoader;

PullingManager::PullingManager()
    : _networkMonitor(NetworkMonitor::instance()), _apiAppMode(ApiApplicationMode::instance()) {
    _networkListener = _networkMonitor.addEventListener(
        _scope, NetworkMonitor::NETWORK_CHANGE, [this](platform::Event&) { onNetworkChange(); });
    // The client's own handlers were registered at its construction and run first, so document()
    // is already filled here. An answer of 400 or more also arrives as COMPLETE and is not
    // retried.
    _apiAppMode.addEventListener(_modeScope, HttpLoader::COMPLETE,
                                 [this](platform::Event&) { onApplicationMode(); });
    // Without the document the start-up cannot go on, so a transfer that
    // failed is tried again instead of leaving the kiosk waiting for good.
    _apiAppMode.addEventListener(_modeScope, HttpLoader::IO_ERROR, [this](platform::Event&) {
        Log::log(u"application mode not read; trying again"_s);
        platform::Context::current().scheduler().callLater(_scope, RETRY,
                                                           [this] { _apiAppMode.fetch(); });
    });
}

void PullingManager::onNetworkChange() {
    const bool online = _networkMonitor.networkStatus();
    Log::log(u"networkStatus: "_s + (online ? u"true"_s : u"false"_s));
    if (!online) return;
    // Dropped only once online: an offline notice leaves it waiting, and later changes start no
    // second read.
    _networkListener.remove();
    _apiAppMode.fetch();
}

void PullingManager::onApplicationMode() {
    _modeScope.clear();
    // An answer without a readable document counts as one without "signal".
    const QJsonObject document = _apiAppMode.document();
    Log::log(u"application mode: "_s +
             QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)));
    const QJsonValue signal = document.value(u"signal"_s);
    ConfigManager::setSignal(signal.toBool(false));
    // Only an explicit false starts the timer; a missing or non-boolean value turns the switch off
    // without polling.
    if (signal.isBool() && !signal.toBool()) startPulling();
    dispatchEvent(COMPLETE);
}

void PullingManager::setHubDown(bool down) {
    // Repeated reports change nothing, and with signal off they are ignored, so they cannot stop
    // the timer started by onApplicationMode().
    if (down == _hubDown || !ConfigManager::signal()) return;
    _hubDown = down;
    if (down) {
        Log::log(u"hub down for longer than its reconnect window: polling"_s);
        startPulling();
        return;
    }
    Log::log(u"hub back: one poll catches up, the polling stops"_s);
    _timer.reset();
    ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_PARTIAL);
}

void PullingManager::startPulling() {
    Log::log(u"start pulling"_s);
    // Assigning destroys an earlier timer, so at most one is held.
    _timer = std::make_unique<platform::Timer>(ConfigManager::PULLING_INTERVAL);
    _timer->addEventListener(_scope, platform::Timer::TIMER, [](platform::Event&) {
        ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_PARTIAL);
    });
    _timer->start();
}

}  // namespace data

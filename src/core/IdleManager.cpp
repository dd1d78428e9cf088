#include "core/IdleManager.h"

namespace core {

IdleManager::IdleManager() : _timer(IDLE_TIME, 1) {
    _timer.addEventListener(_scope, platform::Timer::TIMER_COMPLETE,
                            [this](platform::Event&) { dispatchEvent(USER_IDLE); });
}

void IdleManager::reset() {
    _timer.reset();
    _timer.start();
}

void IdleManager::init(platform::Millis period) {
    _timer.setDelay(period);
}

}  // namespace core

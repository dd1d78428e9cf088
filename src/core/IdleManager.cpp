#include "core/IdleManager.h"

IdleManager::IdleManager() : _timer(IDLE_TIME, 1) {
    tick_ = _timer.addEventListener(platform::Timer::TIMER_COMPLETE,
                                    [this](platform::Event&) { dispatchEvent(USER_IDLE); });
}

IdleManager::~IdleManager() {
    tick_.remove();
    _timer.stop();
}

void IdleManager::reset() {
    _timer.reset();
    _timer.start();
}

void IdleManager::init(double periodMs) {
    _timer.setDelay(periodMs);
}

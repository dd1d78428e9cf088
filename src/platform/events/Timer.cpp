/*
 * Turns a repeating scheduler task into timer events, with a nonzero task id meaning that it runs.
 */
#include "platform/events/Timer.h"

#include "platform/runtime/Context.h"

namespace platform {

Timer::Timer(Millis delay, int repeatCount)
    : _scheduler(Context::current().scheduler()), _delay(delay), _repeatCount(repeatCount) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (_task != 0) return;
    _task = _scheduler.callEvery(_delay, [this] { tick(); });
}

void Timer::stop() {
    if (_task == 0) return;
    _scheduler.cancel(_task);
    _task = 0;
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::setDelay(Millis delay) {
    _delay = delay;
    if (running()) {
        stop();
        start();
    }
}

void Timer::tick() {
    ++_currentCount;
    bool last = _repeatCount > 0 && _currentCount >= _repeatCount;
    // Stopped before dispatching, so a listener of the last tick sees the timer idle and may
    // restart it.
    if (last) stop();
    auto alive = aliveToken();
    dispatchEvent(TIMER);
    // A timer listener may have destroyed this object.
    if (last && !alive.expired()) dispatchEvent(TIMER_COMPLETE);
}

}  // namespace platform

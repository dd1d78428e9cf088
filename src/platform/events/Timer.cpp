#include "platform/events/Timer.h"

#include "platform/runtime/Context.h"

namespace platform {

Timer::Timer(double delayMs, int repeatCount)
    : scheduler_(Context::current().scheduler()), delay_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (task_ != 0) return;
    task_ = scheduler_.callEvery(delay_, [this] { tick(); });
}

void Timer::stop() {
    if (task_ == 0) return;
    scheduler_.cancel(task_);
    task_ = 0;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(double ms) {
    delay_ = ms;
    if (running()) {
        stop();
        start();
    }
}

void Timer::tick() {
    ++currentCount_;
    bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (last) stop();
    auto alive = aliveToken();
    dispatchEvent(TIMER);
    if (last && !alive.expired()) dispatchEvent(TIMER_COMPLETE);
}

}  // namespace platform

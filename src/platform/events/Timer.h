#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"

namespace platform {

// A timer that dispatches "timer" every delay ms and, after its repeat count
// (0: forever), "timerComplete". It runs on the current Context's scheduler.
class Timer : public EventDispatcher {
public:
    static inline const QString TIMER = QStringLiteral("timer");
    static inline const QString TIMER_COMPLETE = QStringLiteral("timerComplete");

    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets currentCount back to 0.
    void reset();

    bool running() const { return task_ != 0; }
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n; }
    double delay() const { return delay_; }
    // Takes effect at the next start, or at once when running.
    void setDelay(double ms);

private:
    void tick();

    Scheduler& scheduler_;
    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    TaskId task_ = 0;
};

}  // namespace platform

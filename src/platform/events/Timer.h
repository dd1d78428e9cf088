#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"

namespace platform {

// A timer that dispatches "timer" every delay and, after its repeat count
// (0: forever), "timerComplete". It runs on the current Context's scheduler.
class Timer : public EventDispatcher {
public:
    static inline const QString TIMER = QStringLiteral("timer");
    static inline const QString TIMER_COMPLETE = QStringLiteral("timerComplete");

    explicit Timer(Millis delay, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets currentCount back to 0.
    void reset();

    bool running() const { return _task != 0; }
    int currentCount() const { return _currentCount; }
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int n) { _repeatCount = n; }
    Millis delay() const { return _delay; }
    // Takes effect at the next start, or at once when running.
    void setDelay(Millis delay);

private:
    void tick();

    Scheduler& _scheduler;
    Millis _delay;
    int _repeatCount;
    int _currentCount = 0;
    TaskId _task = 0;
};

}  // namespace platform

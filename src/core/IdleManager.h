#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"
#include "platform/runtime/Context.h"

namespace core {

// The idle timer: one one-shot timer that reset() starts again; when it runs
// out it dispatches USER_IDLE once and stays stopped until the next reset().
class IdleManager : public platform::EventDispatcher, public platform::Single<IdleManager> {
public:
    static constexpr const char* kSingletonError = "Singleton - use IdleManager.instance";
    static constexpr platform::Millis IDLE_TIME{240000};
    // The platform's plain user-idle event type.
    static inline const QString USER_IDLE = QStringLiteral("userIdle");

    IdleManager();

    // Stops the timer, sets its count back to zero and starts it again.
    void reset();
    // Sets the period (a running timer starts its new period at once).
    void init(platform::Millis period);

    bool running() const { return _timer.running(); }

private:
    platform::Timer _timer;
    platform::Scope _scope;
};

}  // namespace core

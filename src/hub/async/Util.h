#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Millis.h"

#include <functional>

namespace hub {

// Internal helpers of the task library. Deferred means a one-shot of 0 ms on
// the scheduler: a later turn, in the order deferred.
namespace Util {
platform::ListenerHandle addOneTimeEventHandlerTo(platform::EventDispatcher& source,
                                                  const QString& type,
                                                  std::function<void(platform::Event&)> callback);
void defer(std::function<void()> callback);
void delay(platform::Millis delayMilliseconds, std::function<void()> callback);
// The scope of the library's timers: the run's, so they end with it.
platform::Scope& runScope();
}  // namespace Util

}  // namespace hub

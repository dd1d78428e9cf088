#include "hub/async/Util.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <memory>

namespace hub {

namespace {
// The task library's timers belong to the run: they end with it.
struct RunScope : platform::Single<RunScope> {
    static constexpr const char* kSingletonError = "Singleton - use RunScope.instance";
    platform::Scope scope;
};
}  // namespace

namespace Util {

platform::ListenerHandle addOneTimeEventHandlerTo(platform::EventDispatcher& source,
                                                  const QString& type,
                                                  std::function<void(platform::Event&)> callback) {
    // The listener's own scope, which the first notice ends.
    auto once = std::make_shared<platform::Scope>();
    return source.addEventListener(*once, type, [once, callback](platform::Event& event) {
        once->clear();
        callback(event);
    });
}

void defer(std::function<void()> callback) {
    delay(platform::Millis(0), std::move(callback));
}

void delay(platform::Millis delayMilliseconds, std::function<void()> callback) {
    platform::Context::current().scheduler().callLater(runScope(), delayMilliseconds,
                                                       std::move(callback));
}

platform::Scope& runScope() {
    return RunScope::instance().scope;
}

}  // namespace Util

}  // namespace hub

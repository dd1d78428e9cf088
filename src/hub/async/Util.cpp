#include "hub/async/Util.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <memory>

namespace hub {

namespace Util {

platform::ListenerHandle addOneTimeEventHandlerTo(platform::EventDispatcher& source,
                                                  const QString& type,
                                                  std::function<void(platform::Event&)> callback) {
    auto handle = std::make_shared<platform::ListenerHandle>();
    *handle = source.addEventListener(type, [handle, callback](platform::Event& event) {
        handle->remove();
        callback(event);
    });
    return *handle;
}

void defer(std::function<void()> callback) {
    delay(platform::Millis(0), std::move(callback));
}

void delay(platform::Millis delayMilliseconds, std::function<void()> callback) {
    platform::Context::current().scheduler().callLater(delayMilliseconds, std::move(callback));
}

}  // namespace Util

}  // namespace hub

#include "views/components/UserRequest.h"

#include "core/event/AppEvent.h"
#include "data/api/ApiUser.h"

UserRequest::~UserRequest() {
    drop();
}

void UserRequest::start(void (ApiUser::*call)(), std::function<void()> answered,
                        std::function<void()> failed) {
    auto& api = ApiUser::instance();
    auto once = [this](const std::function<void()>& fn) {
        return [this, fn](platform::Event&) {
            // Clearing removes this listener: the call is kept apart first.
            auto run = fn;
            _listeners.clear();
            run();
        };
    };
    _listeners += api.addEventListener(AppEvent::LOADING_COMPLETE, once(answered));
    _listeners += api.addEventListener(AbstractApi::CLEAR, once(failed));
    (api.*call)();
}

void UserRequest::drop() {
    if (_listeners.empty()) return;
    _listeners.clear();
    if (!platform::Context::hasCurrent()) return;
    if (auto* api = platform::Context::current().findSingle<ApiUser>();
        api && api->status() == DorvLoaderStatus::BUSY)
        api->close();
}

#include "views/components/UserRequest.h"

#include "core/event/AppEvent.h"
#include "data/api/ApiUser.h"

#include <memory>

using namespace core;
using namespace data;

namespace views {

namespace {

// The request's two listeners, in a scope of their own: the first answer
// ends both, and so does the owner's scope.
struct Listening {
    platform::Scope listeners;
    platform::ListenerHandle complete;
    bool over = false;
    void finish() {
        over = true;
        listeners.clear();
    }
};

}  // namespace

void UserRequest::start(platform::Scope& scope, void (ApiUser::*call)(),
                        std::function<void()> answered, std::function<void()> failed) {
    ApiUser& api = ApiUser::instance();
    auto state = std::make_shared<Listening>();
    auto once = [state](std::function<void()> fn) {
        return [state, fn = std::move(fn)](platform::Event&) {
            // Finishing ends this listener: what the call needs is kept apart.
            auto keep = state;
            auto run = fn;
            keep->finish();
            run();
        };
    };
    state->complete = api.addEventListener(state->listeners, AppEvent::LOADING_COMPLETE,
                                           once(std::move(answered)));
    api.addEventListener(state->listeners, AbstractApi::CLEAR, once(std::move(failed)));
    ApiUser* client = &api;
    scope.tie(
        [state, client] {
            if (state->over) return;
            // A live listener means a live client.
            const bool clientAlive = state->complete.active();
            state->finish();
            if (clientAlive && client->status() == DorvLoaderStatus::BUSY) client->close();
        },
        [state] { return state->over; });
    (api.*call)();
}

}  // namespace views

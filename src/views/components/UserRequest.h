#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>

class ApiUser;

// A customer page's request to the user client: hears its answer or its
// failed transfer once, and closes the request when the page gives it up
// while it still runs, so that no answer reaches a page that has gone.
class UserRequest {
public:
    UserRequest() = default;
    ~UserRequest();
    UserRequest(const UserRequest&) = delete;
    UserRequest& operator=(const UserRequest&) = delete;

    // Calls `call` on the client; `answered` follows its announcement,
    // `failed` a failed transfer. An answer of 400 or more calls neither.
    void start(void (ApiUser::*call)(), std::function<void()> answered,
               std::function<void()> failed);
    // Stops listening and closes the client's request while it runs.
    void drop();

private:
    platform::ListenerScope _listeners;
};

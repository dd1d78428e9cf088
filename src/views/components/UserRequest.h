#pragma once

#include "platform/runtime/Scope.h"

#include <functional>

namespace data {
class ApiUser;
}  // namespace data

namespace views {

// A customer page's request to the user client, tied to the page's scope: it
// hears the answer or the failed transfer once, and when the scope ends first
// the request still running is closed, so no answer reaches a page that has
// gone.
class UserRequest {
public:
    // Calls `call` on the client; `answered` follows its announcement,
    // `failed` a failed transfer. An answer of 400 or more calls neither.
    static void start(platform::Scope& scope, void (data::ApiUser::*call)(),
                      std::function<void()> answered, std::function<void()> failed);
};

}  // namespace views

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// The owner of callbacks. Every API that takes a callback also takes a Scope
// and ties the registration to it: event listeners, scheduler calls and frame
// listeners, tweens, timelines and delayed calls, HTTP exchanges, alert and
// permission answers, control commands. When the scope is cleared or destroyed
// it ends every registration it holds, newest first, and none of their
// callbacks runs again, the way a Qt connection ends with its context object.
// So an owner writes no kill, token or guard of its own: it holds one Scope as
// its LAST member, so that the scope goes first, before anything the callbacks
// touch.
//
//     class Banner : public platform::Sprite {
//         ...
//         platform::Scope _scope;  // last
//     };
//     Banner::Banner() {
//         _button->addEventListener(_scope, MouseEvent::CLICK, [this](Event&) { open(); });
//         scheduler().callLater(_scope, 3000ms, [this] { hide(); });
//         tween::to(_scope, *this, 0.5, tween::Vars({{"alpha", 1}}));
//     }
//     void Banner::onRemovedFromStage() { _scope.clear(); }  // ready for new ones
//
// A callback kept in a field (a video's end, a web view's load error) is
// wrapped with guard(); a socket, a loader or a data client reports through
// its event listeners. An API that takes a scope calls tie() with the way to
// end its registration.
class Scope {
public:
    // Ends one registration: removes the listener, cancels the call, kills the
    // tween. It must do nothing when the registration is already over.
    using End = std::function<void()>;
    // Whether a registration has ended by itself (a one-shot call that ran);
    // such ones are forgotten now and then, so a long-lived scope does not grow.
    using Done = std::function<bool()>;

    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Ends every registration now, newest first; registrations made afterwards
    // are tied to the scope again.
    void clear();
    // Registrations held, counting those over by themselves that are not yet
    // forgotten.
    std::size_t size() const { return _state->entries.size(); }
    bool empty() const { return _state->entries.empty(); }

    // The callback, running only until the scope is next cleared or destroyed;
    // afterwards a call does nothing, and a callback with a result gives an
    // empty one (a null pointer, an empty value). The guard takes exactly the
    // arguments the callback takes.
    template <class F>
    auto guard(F fn) const {
        return [life = std::weak_ptr<State>(_state), fn = std::move(fn)](
                   auto&&... args) mutable -> std::invoke_result_t<F&, decltype(args)...> {
            if (life.expired()) return std::invoke_result_t<F&, decltype(args)...>();
            return fn(std::forward<decltype(args)>(args)...);
        };
    }

    // For the APIs that take a scope: ties one registration to it.
    void tie(End end, Done done = {});

private:
    struct Entry {
        End end;
        Done done;
    };
    struct State {
        std::vector<Entry> entries;
    };
    void forgetDone();

    std::shared_ptr<State> _state;
    // Forgetting what is over runs when the list reaches this length.
    std::size_t _forgetAt;
};

}  // namespace platform

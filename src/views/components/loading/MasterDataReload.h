#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>

namespace platform {
class Stage;
}

namespace views {

// Reloads all master data after a language change behind a full-screen bar
// with the products label: the bar fades in after 0.5 s, the fetch starts when
// it is in, and the client's first completion fades the bar out and calls
// `done`. A failed load (an answer of 400 or more, a failed transfer) ends the
// reload too, after the client's own alert, without `done`. A reload holds
// itself until it has ended and its bar has faded out, so its bar never stays
// behind a page that has gone.
class MasterDataReload {
public:
    static std::shared_ptr<MasterDataReload> start(platform::Stage* stage,
                                                   std::function<void()> done = {});
    // The caller has gone: `done` is not called, the bar still goes at the end.
    void forget() { _done = nullptr; }
    const std::shared_ptr<platform::DisplayObject>& bar() const { return _bar; }
    bool ended() const { return _ended; }

private:
    MasterDataReload() = default;
    void fetch();
    void end(bool completed);

    std::shared_ptr<platform::DisplayObject> _bar;
    std::function<void()> _done;
    std::shared_ptr<MasterDataReload> _self;
    bool _ended = false;
    platform::Scope _scope;
};

}  // namespace views

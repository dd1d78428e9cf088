#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/runtime/Scope.h"

#include <functional>
#include <memory>

namespace views {

// The confirmation of a drawn clip with a ring `mcLoadingAni`, a done mark
// `mcCircle` and a grey logo `mcLogoGray`: the ring turns to 160 degrees in
// 0.75 s at an even pace, then the mark takes its place while the logo fades
// out in 0.2 s, and `done` runs 1.5 s after the mark showed. All of it is tied
// to the owner's scope, so nothing runs once the owner has cleared it.
class ConfirmTurn {
public:
    static constexpr double TURN_SECONDS = 0.75;
    static constexpr double TURN_DEGREES = 160;
    static constexpr double FADE_SECONDS = 0.2;
    static constexpr double DONE_DELAY_SECONDS = 1.5;

    // Finds the three children of `clip` (of the symbol `symbol`) and hides the mark.
    ConfirmTurn(const platform::DisplayObjectContainer& clip, const QString& symbol);

    // `marked` runs when the mark shows, `done` 1.5 s later.
    void start(platform::Scope& scope, std::function<void()> marked, std::function<void()> done);

    const std::shared_ptr<platform::DisplayObject>& ring() const { return _ring; }
    const std::shared_ptr<platform::DisplayObject>& mark() const { return _mark; }
    const std::shared_ptr<platform::DisplayObject>& logo() const { return _logo; }

private:
    std::shared_ptr<platform::DisplayObject> _ring;
    std::shared_ptr<platform::DisplayObject> _mark;
    std::shared_ptr<platform::DisplayObject> _logo;
};

}  // namespace views

/*
 * Derives a spinner's angle from elapsed scheduler time while its owner is on the stage. The
 * owner's added and removed events, bound by attach(), start and stop the per-frame listener.
 */
#include "views/components/loading/SpinnerTurn.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <cmath>

using namespace platform;

namespace views {

void SpinnerTurn::attach(DisplayObject& owner, std::shared_ptr<DisplayObject> spinner) {
    stop();
    _stageScope.clear();
    _spinner = std::move(spinner);
    owner.addEventListener(_stageScope, DisplayEvent::ADDED_TO_STAGE,
                           [this, &owner](Event&) { start(owner); });
    owner.addEventListener(_stageScope, DisplayEvent::REMOVED_FROM_STAGE,
                           [this](Event&) { stop(); });
    // An owner already on the stage sends no added event now, so the turn begins here.
    if (owner.stage()) start(owner);
}

void SpinnerTurn::start(DisplayObject& owner) {
    if (!_spinner || _frame.active()) return;
    _started = Context::current().scheduler().now();
    _startRotation = _spinner->rotation();
    _frame = owner.addEventListener(_stageScope, DisplayEvent::ENTER_FRAME, [this](Event&) {
        // Only the fraction of a turn counts, so late frames do not slow it: 2500 ms is 1.25
        // turns, 90 degrees past the start.
        const double turns = Millis(Context::current().scheduler().now() - _started) / TURN;
        _spinner->setRotation(_startRotation + 360.0 * (turns - std::floor(turns)));
    });
}

void SpinnerTurn::stop() {
    _frame.remove();
}

}  // namespace views

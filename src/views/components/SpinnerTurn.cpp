/*
 * Derives a spinner's angle from the time elapsed, so slow or missed frames do not change its
 * speed. The owner's stage events start and stop the frame listener.
 */
#include "views/components/SpinnerTurn.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <cmath>

using namespace platform;

void SpinnerTurn::attach(DisplayObject& owner, std::shared_ptr<DisplayObject> spinner) {
    stop();
    _stageScope.clear();
    spinner_ = std::move(spinner);
    owner.addEventListener(_stageScope, DisplayEvent::ADDED_TO_STAGE,
                           [this, &owner](Event&) { start(owner); });
    owner.addEventListener(_stageScope, DisplayEvent::REMOVED_FROM_STAGE,
                           [this](Event&) { stop(); });
    // An owner already on the stage will not announce being added now, so the turn starts
    // directly.
    if (owner.stage()) start(owner);
}

void SpinnerTurn::start(DisplayObject& owner) {
    // An active frame listener means it is already turning; a second start would reset the clock.
    if (!spinner_ || frame_.active()) return;
    started_ = Context::current().scheduler().now();
    startRotation_ = spinner_->rotation();
    frame_ = owner.addEventListener(_stageScope, DisplayEvent::ENTER_FRAME, [this](Event&) {
        // After 2500 ms this is 1.25 turns; the whole turn is dropped and 90 degrees are added to
        // the starting rotation.
        const double turns = (Context::current().scheduler().now() - started_) / TURN_MS;
        spinner_->setRotation(startRotation_ + 360.0 * (turns - std::floor(turns)));
    });
}

void SpinnerTurn::stop() {
    frame_.remove();
}

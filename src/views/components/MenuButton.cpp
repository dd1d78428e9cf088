/*
 * Replays a ripple clip on every tick of a timer, which startRipple() and stopRipple() control.
 * The first ripple comes one full interval after the start.
 */
#include "views/components/MenuButton.h"

using namespace platform;

MenuButton::MenuButton() : SymbolClip(SYMBOL), _timer(RIPPLE_INTERVAL) {
    setName(SYMBOL);
    mcRipple_ = child<MovieClip>(QStringLiteral("mcRipple"));
    setMouseChildren(false);
    stop();

    _timer.addEventListener(_scope, Timer::TIMER, [this](Event&) {
        ++ripplesPlayed_;
        // Frame 1 is the resting picture, so playback begins after it.
        mcRipple_->gotoAndPlay(2);
    });
}

MenuButton::~MenuButton() = default;

void MenuButton::startRipple() {
    if (!_timer.running()) _timer.start();
}

void MenuButton::stopRipple() {
    mcRipple_->gotoAndStop(1);
    _timer.reset();
}

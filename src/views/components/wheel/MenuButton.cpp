/*
 * Replays the ripple clip on every tick of a timer that startRipple sets going and stopRipple
 * halts.
 */
#include "views/components/wheel/MenuButton.h"

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

MenuButton::MenuButton() : SymbolClip(SYMBOL), _timer(RIPPLE_INTERVAL) {
    setName(SYMBOL);
    _mcRipple = child<MovieClip>(u"mcRipple"_s);
    setMouseChildren(false);
    stop();

    _timer.addEventListener(_scope, Timer::TIMER, [this](Event&) {
        ++_ripplesPlayed;
        // Starts past the resting frame, also when the clip is still playing.
        _mcRipple->gotoAndPlay(2);
    });
}

MenuButton::~MenuButton() = default;

void MenuButton::startRipple() {
    // The check keeps a repeated call from disturbing the current interval.
    if (!_timer.running()) _timer.start();
}

void MenuButton::stopRipple() {
    _mcRipple->gotoAndStop(1);
    _timer.reset();
}

}  // namespace views

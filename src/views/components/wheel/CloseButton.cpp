/*
 * Tells a single tap from a double tap by holding the first one back in a one-shot timer.
 * Listeners for taps live in _stageScope, which is filled on entering the stage and emptied on
 * leaving it.
 */
#include "views/components/wheel/CloseButton.h"

#include "core/event/AppEvent.h"
#include "views/proxies/NavigationProxy.h"

using namespace platform;
using namespace core;

namespace views {

CloseButton::CloseButton() : SymbolClip(SYMBOL), _timer(CLOSE_DELAY, 1) {
    setName(SYMBOL);
    setMouseChildren(false);
    setDoubleClickEnabled(true);
    stop();
    setPosition(NavigationProxy::XPOS, NavigationProxy::YPOS);

    _timer.addEventListener(_scope, Timer::TIMER_COMPLETE,
                            [this](Event&) { dispatchEvent(Event(AppEvent::CLOSE_NAVIGATION)); });
    addEventListener(_scope, DisplayEvent::ADDED_TO_STAGE, [this](Event&) { listen(); });
    addEventListener(_scope, DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) {
        _stageScope.clear();
        // Drops a pending close, so none is raised after the button has gone.
        _timer.reset();
    });
}

CloseButton::~CloseButton() = default;

void CloseButton::listen() {
    _stageScope.clear();
    addEventListener(_stageScope, MouseEvent::CLICK, [this](Event&) {
        // Restarting here would push the close back with every further tap.
        if (_timer.running()) return;
        _timer.reset();
        _timer.start();
    });
    addEventListener(_stageScope, MouseEvent::DOUBLE_CLICK, [this](Event&) {
        // The first tap of the pair has started the timer; without this a close would follow the
        // reset.
        _timer.reset();
        dispatchEvent(Event(AppEvent::RESET));
    });
}

}  // namespace views

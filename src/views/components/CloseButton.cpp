/*
 * Tells a single tap from a double tap. A click starts a one-shot timer that sends
 * CLOSE_NAVIGATION when it completes; a double click resets that timer and sends RESET instead.
 * The tap listeners are set on joining the stage and dropped on leaving it.
 */
#include "views/components/CloseButton.h"

#include "core/event/AppEvent.h"
#include "views/proxies/NavigationProxy.h"

using namespace platform;

CloseButton::CloseButton() : SymbolClip(SYMBOL), timer_(CLOSE_DELAY, 1) {
    setName(SYMBOL);
    setMouseChildren(false);
    setDoubleClickEnabled(true);
    stop();
    setPosition(NavigationProxy::XPOS, NavigationProxy::YPOS);

    timer_.addEventListener(_scope, Timer::TIMER_COMPLETE,
                            [this](Event&) { dispatchEvent(Event(AppEvent::CLOSE_NAVIGATION)); });
    addEventListener(_scope, DisplayEvent::ADDED_TO_STAGE, [this](Event&) { listen(); });
    // Leaving the stage also resets the timer, so a pending click cannot close the navigation
    // afterwards.
    addEventListener(_scope, DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) {
        _stageScope.clear();
        timer_.reset();
    });
}

CloseButton::~CloseButton() = default;

void CloseButton::listen() {
    _stageScope.clear();
    addEventListener(_stageScope, MouseEvent::CLICK, [this](Event&) {
        // A further click does not prolong the wait.
        if (timer_.running()) return;
        timer_.reset();
        timer_.start();
    });
    addEventListener(_stageScope, MouseEvent::DOUBLE_CLICK, [this](Event&) {
        timer_.reset();
        dispatchEvent(Event(AppEvent::RESET));
    });
}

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

    listeners_ += timer_.addEventListener(Timer::TIMER_COMPLETE, [this](Event&) {
        dispatchEvent(Event(AppEvent::CLOSE_NAVIGATION));
    });
    listeners_ += addEventListener(DisplayEvent::ADDED_TO_STAGE, [this](Event&) { listen(); });
    listeners_ += addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) {
        onStage_.clear();
        timer_.reset();
    });
}

CloseButton::~CloseButton() = default;

void CloseButton::listen() {
    onStage_.clear();
    onStage_ += addEventListener(MouseEvent::CLICK, [this](Event&) {
        if (timer_.running()) return;
        timer_.reset();
        timer_.start();
    });
    onStage_ += addEventListener(MouseEvent::DOUBLE_CLICK, [this](Event&) {
        timer_.reset();
        dispatchEvent(Event(AppEvent::RESET));
    });
}

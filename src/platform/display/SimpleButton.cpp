#include "platform/display/SimpleButton.h"

namespace platform {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down,
                           std::shared_ptr<DisplayObject> hitTest)
    : up_(std::move(up)), over_(std::move(over)), down_(std::move(down)), hit_(std::move(hitTest)) {
    addEventListener(_scope, MouseEvent::MOUSE_OVER,
                     [this](Event&) { show(pressed_ ? State::Down : State::Over); });
    addEventListener(_scope, MouseEvent::MOUSE_OUT, [this](Event&) { show(State::Up); });
    addEventListener(_scope, MouseEvent::MOUSE_DOWN, [this](Event& e) {
        if (e.eventPhase() != EventPhase::AtTarget) return;
        pressed_ = true;
        show(State::Down);
    });
    addEventListener(_scope, MouseEvent::MOUSE_UP, [this](Event& e) {
        if (e.eventPhase() != EventPhase::AtTarget) return;
        pressed_ = false;
        show(State::Over);
    });
    addEventListener(_scope, MouseEvent::RELEASE_OUTSIDE, [this](Event&) {
        pressed_ = false;
        show(State::Up);
    });
}

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> o) {
    up_ = std::move(o);
    invalidate();
}
void SimpleButton::setOverState(std::shared_ptr<DisplayObject> o) {
    over_ = std::move(o);
    invalidate();
}
void SimpleButton::setDownState(std::shared_ptr<DisplayObject> o) {
    down_ = std::move(o);
    invalidate();
}
void SimpleButton::setHitTestState(std::shared_ptr<DisplayObject> o) {
    hit_ = std::move(o);
    invalidate();
}

void SimpleButton::setEnabled(bool on) {
    enabled_ = on;
    if (!on) show(State::Up);
}

void SimpleButton::show(State s) {
    if (!enabled_) s = State::Up;
    if (s == state_) return;
    state_ = s;
    invalidate();
}

DisplayObject* SimpleButton::shownState() const {
    switch (state_) {
        case State::Over:
            return (over_ ? over_ : up_).get();
        case State::Down:
            return (down_ ? down_ : over_ ? over_ : up_).get();
        default:
            return up_.get();
    }
}

void SimpleButton::forEachChild(const std::function<void(const DisplayObject&)>& fn) const {
    if (DisplayObject* shown = shownState()) fn(*shown);
}

bool SimpleButton::hitContent(QPointF local, bool) const {
    // A state has no parent, so its root space is this button's space.
    const DisplayObject* area = hit_ ? hit_.get() : up_.get();
    return area && area->hitTestPoint(local.x(), local.y(), true);
}

}  // namespace platform

/*
 * Swaps display objects on mouse events. The constructor's listeners feed show(), which alone
 * changes _state, and shownState() turns that state into the one object forEachChild() hands out.
 * Hit testing does not depend on the state shown.
 */
#include "platform/display/SimpleButton.h"

namespace platform {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down,
                           std::shared_ptr<DisplayObject> hitTest)
    : _up(std::move(up)), _over(std::move(over)), _down(std::move(down)), _hit(std::move(hitTest)) {
    // A pointer that left while pressed and comes back finds the button down again, because
    // MOUSE_OUT leaves _pressed set.
    addEventListener(_scope, MouseEvent::MOUSE_OVER,
                     [this](Event&) { show(_pressed ? State::Down : State::Over); });
    addEventListener(_scope, MouseEvent::MOUSE_OUT, [this](Event&) { show(State::Up); });
    addEventListener(_scope, MouseEvent::MOUSE_DOWN, [this](Event& e) {
        // Ignores events that only pass through on their way to or from another object.
        if (e.eventPhase() != EventPhase::AtTarget) return;
        _pressed = true;
        show(State::Down);
    });
    addEventListener(_scope, MouseEvent::MOUSE_UP, [this](Event& e) {
        if (e.eventPhase() != EventPhase::AtTarget) return;
        _pressed = false;
        show(State::Over);
    });
    addEventListener(_scope, MouseEvent::RELEASE_OUTSIDE, [this](Event&) {
        _pressed = false;
        show(State::Up);
    });
}

// Invalidates whatever the state, as up may be standing in for over or down.
void SimpleButton::setUpState(std::shared_ptr<DisplayObject> o) {
    _up = std::move(o);
    invalidate();
}
void SimpleButton::setOverState(std::shared_ptr<DisplayObject> o) {
    _over = std::move(o);
    invalidate();
}
void SimpleButton::setDownState(std::shared_ptr<DisplayObject> o) {
    _down = std::move(o);
    invalidate();
}
void SimpleButton::setHitTestState(std::shared_ptr<DisplayObject> o) {
    _hit = std::move(o);
    invalidate();
}

void SimpleButton::setEnabled(bool on) {
    _enabled = on;
    if (!on) show(State::Up);
}

void SimpleButton::show(State s) {
    if (!_enabled) s = State::Up;
    if (s == _state) return;
    _state = s;
    invalidate();
}

// Down falls back to over and then up, over to up. The pointer is borrowed, and a setter may
// release its object.
DisplayObject* SimpleButton::shownState() const {
    switch (_state) {
        case State::Over:
            return (_over ? _over : _up).get();
        case State::Down:
            return (_down ? _down : _over ? _over : _up).get();
        default:
            return _up.get();
    }
}

void SimpleButton::forEachChild(const std::function<void(const DisplayObject&)>& fn) const {
    if (DisplayObject* shown = shownState()) fn(*shown);
}

// The caller's shape flag is ignored and true passed on; with neither a hit nor an up state
// nothing is hit.
bool SimpleButton::hitContent(QPointF local, bool) const {
    // A state has no parent, so its root space is this button's space.
    const DisplayObject* area = _hit ? _hit.get() : _up.get();
    return area && area->hitTestPoint(local.x(), local.y(), true);
}

}  // namespace platform

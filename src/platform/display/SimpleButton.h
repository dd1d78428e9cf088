#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

// A button of four states: up, over and down are shown as the pointer moves and
// presses; the hit-test state decides where it takes the pointer (the up state
// when none is given).
class SimpleButton : public DisplayObject {
public:
    enum class State { Up, Over, Down };

    explicit SimpleButton(std::shared_ptr<DisplayObject> up = {},
                          std::shared_ptr<DisplayObject> over = {},
                          std::shared_ptr<DisplayObject> down = {},
                          std::shared_ptr<DisplayObject> hitTest = {});
    QString typeName() const override { return QStringLiteral("SimpleButton"); }
    bool isInteractive() const override { return true; }

    const std::shared_ptr<DisplayObject>& upState() const { return _up; }
    const std::shared_ptr<DisplayObject>& overState() const { return _over; }
    const std::shared_ptr<DisplayObject>& downState() const { return _down; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return _hit; }
    void setUpState(std::shared_ptr<DisplayObject> o);
    void setOverState(std::shared_ptr<DisplayObject> o);
    void setDownState(std::shared_ptr<DisplayObject> o);
    void setHitTestState(std::shared_ptr<DisplayObject> o);

    // A disabled button stays in its up state.
    bool enabled() const { return _enabled; }
    void setEnabled(bool on);
    bool useHandCursor() const { return _handCursor; }
    void setUseHandCursor(bool on) { _handCursor = on; }

    State state() const { return _state; }
    // The object shown now (may be null).
    DisplayObject* shownState() const;

    void forEachChild(const std::function<void(const DisplayObject&)>& fn) const override;
    bool hitContent(QPointF local, bool shapeFlag) const override;

private:
    void show(State s);
    std::shared_ptr<DisplayObject> _up, _over, _down, _hit;
    State _state = State::Up;
    bool _enabled = true;
    bool _handCursor = true;
    bool _pressed = false;
    Scope _scope;
};

}  // namespace platform

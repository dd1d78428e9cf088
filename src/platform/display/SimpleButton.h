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

    const std::shared_ptr<DisplayObject>& upState() const { return up_; }
    const std::shared_ptr<DisplayObject>& overState() const { return over_; }
    const std::shared_ptr<DisplayObject>& downState() const { return down_; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return hit_; }
    void setUpState(std::shared_ptr<DisplayObject> o);
    void setOverState(std::shared_ptr<DisplayObject> o);
    void setDownState(std::shared_ptr<DisplayObject> o);
    void setHitTestState(std::shared_ptr<DisplayObject> o);

    // A disabled button stays in its up state.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool useHandCursor() const { return handCursor_; }
    void setUseHandCursor(bool on) { handCursor_ = on; }

    State state() const { return state_; }
    // The object shown now (may be null).
    DisplayObject* shownState() const;

    void forEachChild(const std::function<void(const DisplayObject&)>& fn) const override;
    bool hitContent(QPointF local, bool shapeFlag) const override;

private:
    void show(State s);
    std::shared_ptr<DisplayObject> up_, over_, down_, hit_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool handCursor_ = true;
    bool pressed_ = false;
    Scope _scope;
};

}  // namespace platform

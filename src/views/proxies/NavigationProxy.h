#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QPointF>

#include <functional>
#include <memory>
#include <vector>

namespace platform::tween {
class Timeline;
}

namespace core {
class ActionEnum;
class LanguageEnum;
}  // namespace core

namespace views {

class ActionButton;

class CloseButton;
class HelpButton;
class LanguageButton;

// The wheel menu: a fan of action arms that unfolds from the top-right corner over
// a dimming cover, turned by a finger and thrown, with three language arms, the
// service-call button and a close button whose double tap resets the kiosk. The
// shell opens the menu by adding the view to the display tree and closes it by
// removing it. A chosen action reaches the callback one frame after the close;
// "event-show-navi" (closed without one) and "event-reset" bubble from the view.
class NavigationProxy : public platform::Single<NavigationProxy> {
public:
    static constexpr const char* kSingletonError = "Singleton use NavigationProxy.instance";
    // The turning point, where the menu button, the close button and the language
    // arms stand.
    static constexpr unsigned XPOS = 1218;
    static constexpr unsigned YPOS = 62;
    // A press that moved this far or farther never chooses.
    static constexpr int TAP_DISTANCE = 10;

    using Callback = std::function<void(const core::ActionEnum&)>;

    NavigationProxy();

    // The shell hands Main::actionSelected, which pages reach by "event-action-selected".
    void init(Callback callback) { _callback = std::move(callback); }
    const std::shared_ptr<platform::MovieClip>& view() const { return _view; }
    bool visible() const { return _view->visible(); }
    void setVisible(bool on) { _view->setVisible(on); }
    // The idle time-out: withdraws an open service call, clears the marked action
    // and closes. The language stays.
    void isIdle();
    // Marks the arm of `action`; none when the row is not on the wheel.
    void selectActionButton(const core::ActionEnum& action);
    // The row of the marked arm, or null.
    const core::ActionEnum* selectedAction() const;

    // The rows shown, in wheel order.
    const std::vector<const core::ActionEnum*>& actions() const { return _actions; }
    // What a tap on the arm of `action` does: mark it and close with it.
    void choose(const core::ActionEnum& action);
    // Closes with an action (the callback one frame later) or without one
    // ("event-show-navi" on the view).
    void close(const core::ActionEnum* action = nullptr);

    // The view's parts, for the shell's tests and tools.
    const std::shared_ptr<platform::Sprite>& wheel() const { return _mcWheel; }
    const std::shared_ptr<platform::Sprite>& cover() const { return _mcStageCover; }
    const std::shared_ptr<platform::Shape>& mask() const { return _mcMask; }
    const std::shared_ptr<platform::TextField>& help() const { return _tfHelp; }
    const std::vector<std::shared_ptr<ActionButton>>& actionButtons() const { return _buttons; }
    const std::vector<std::shared_ptr<LanguageButton>>& languageButtons() const {
        return _languages;
    }
    const std::shared_ptr<CloseButton>& closeButton() const { return _closeButton; }
    const std::shared_ptr<HelpButton>& helpButton() const { return _helpButton; }
    const std::shared_ptr<platform::tween::Timeline>& timeline() const { return _timeline; }
    // The opening takes this long (the last arm's tween ends).
    double openingDuration() const;
    // The greatest distance of the current or last press, in whole pixels.
    int pressDistance() const { return _maxDistance; }
    bool dragging() const { return !_drag.empty(); }

private:
    void buildView();
    void buildTimeline();
    void localize();
    void onOpen();
    void onPress(platform::MouseEvent& e);
    void onDragFrame();
    void onRelease();
    void endDrag();
    void onWheelTap(platform::MouseEvent& e);
    void onLanguageTap(LanguageButton& button);
    void onReset();
    void unselectActionButton();
    void markLanguage(const core::LanguageEnum* language);
    double pointerAngle() const;
    QPointF pointer() const;

    std::shared_ptr<platform::MovieClip> _view;
    std::shared_ptr<platform::Sprite> _mcWheel;
    std::shared_ptr<platform::Sprite> _mcStageCover;
    std::shared_ptr<platform::Shape> _mcMask;
    std::shared_ptr<platform::TextField> _tfHelp;
    std::vector<std::shared_ptr<ActionButton>> _buttons;
    std::vector<std::shared_ptr<LanguageButton>> _languages;
    std::shared_ptr<CloseButton> _closeButton;
    std::shared_ptr<HelpButton> _helpButton;
    std::shared_ptr<platform::tween::Timeline> _timeline;
    std::vector<const core::ActionEnum*> _actions;
    Callback _callback;

    // The drag: press point, greatest distance, last angle, two frame samples.
    QPointF _pressPoint;
    int _maxDistance = 0;
    double _angle = 0;
    double _olderRotation = 0, _newerRotation = 0;
    double _olderTime = 0, _newerTime = 0;
    // The drag's frame step and its release listener.
    platform::Scope _drag;
    platform::Scope _scope;
};

}  // namespace views

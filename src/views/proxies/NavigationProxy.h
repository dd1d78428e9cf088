#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Context.h"

#include <functional>
#include <memory>
#include <vector>

class ActionEnum;

// The wheel menu as the shell reaches it. Until the wheel is built this
// stand-in lists the wheel's actions on a dimming cover: a tap on one closes
// the menu and hands the action to the callback one frame later; a tap on the
// cover or on the close button closes without one ("event-show-navi"); a
// double tap on the close button raises "event-reset" and closes.
class NavigationProxy : public platform::Single<NavigationProxy> {
public:
    static constexpr const char* kSingletonError = "Singleton use NavigationProxy.instance";
    static constexpr unsigned XPOS = 1218;
    static constexpr unsigned YPOS = 62;

    using Callback = std::function<void(const ActionEnum&)>;

    NavigationProxy();
    ~NavigationProxy();

    void init(Callback callback) { _callback = std::move(callback); }
    const std::shared_ptr<platform::Sprite>& view() const { return _view; }
    bool visible() const { return _view->visible(); }
    void setVisible(bool on) { _view->setVisible(on); }
    // The idle time-out: clears the marked action and closes.
    void isIdle();
    void selectActionButton(const ActionEnum& action);
    const ActionEnum* selectedAction() const { return _selected; }

    // The rows shown, in wheel order.
    const std::vector<const ActionEnum*>& actions() const { return _actions; }
    // What a tap on the row of `action` does.
    void choose(const ActionEnum& action);
    void close(const ActionEnum* action = nullptr);

private:
    void relabel();
    void reset();

    std::shared_ptr<platform::Sprite> _view;
    std::vector<const ActionEnum*> _actions;
    const ActionEnum* _selected = nullptr;
    Callback _callback;
    platform::ListenerScope listeners_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

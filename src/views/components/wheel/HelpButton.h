#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"

#include <QString>

#include <memory>

namespace platform::tween {
class Timeline;
}

namespace views {

// The service-call button of the wheel: one tap opens a call to the staff, the
// next withdraws it; the caption says what a tap will do. The call goes over the
// hub when ConfigManager::signal() is on at the moment of the tap, over HTTP
// otherwise.
//
// A call or withdrawal that fails (an HTTP answer of 400 or more or a failed
// transfer; a hub invocation that was not sent because the connection is not
// connected, or that faults) puts the button back to the state before that
// change, unless the guest or a reset has changed it again since, and writes a
// debug line.
class HelpButton : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("btnCallService");
    static constexpr double X = 325;
    static constexpr double Y = 480;
    // The bell stands this far in from the button's left end.
    static constexpr double BELL_INSET = 35;

    HelpButton();
    QString typeName() const override { return QStringLiteral("HelpButton"); }

    // Caption for the current state and language, then the layout.
    void localize();
    // Withdraws an open call; nothing when none is open.
    void reset();

    bool openCall() const { return _openCall; }
    const std::shared_ptr<platform::TextField>& label() const { return _tfLabel; }
    const std::shared_ptr<platform::Sprite>& background() const { return _btnGeneral; }
    const std::shared_ptr<platform::DisplayObject>& bell() const { return _mcBell; }
    const std::shared_ptr<platform::tween::Timeline>& bellTimeline() const { return _bellLine; }

private:
    void onTap();
    void call(int change);
    void withdraw(int change);
    // Sends the call (true) or the withdrawal; false when it did not leave the kiosk.
    bool send(bool open, int change);
    bool sendOverHub(bool open, int change);
    void listenToHttp();
    void sendOverHttp(bool open, int change);
    void failed(int change, bool open, const QString& why);
    void stopBell();
    void layout();

    bool _openCall = false;
    // Counts the changes of state (taps and resets), so that a late failure only
    // undoes the change it belongs to while that is still the latest.
    int _changes = 0;
    int _httpChange = 0;
    bool _httpOpen = false;
    std::shared_ptr<platform::Sprite> _btnGeneral;
    std::shared_ptr<platform::DisplayObject> _mcBell;
    std::shared_ptr<platform::TextField> _tfLabel;
    std::shared_ptr<platform::tween::Timeline> _bellLine;
    platform::Scope _scope;
    platform::Scope _stageScope;
    platform::Scope _httpScope;
};

}  // namespace views

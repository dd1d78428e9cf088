#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Timer.h"

#include <memory>

// The button that opens the wheel menu, with a ripple every 16 s while the
// entry page is shown. Stand-in art until the wheel's symbols are drawn; its
// children take no taps.
class MenuButton : public platform::Sprite {
public:
    static constexpr double RIPPLE_INTERVAL = 16000;

    MenuButton();
    ~MenuButton() override;
    QString typeName() const override { return QStringLiteral("MenuButton"); }

    // Starts the 16000 ms ripple timer (no effect while it runs).
    void startRipple();
    // Stops the ripple on its resting picture and stops and resets the timer.
    void stopRipple();

    bool rippleTimerRunning() const { return _timer.running(); }
    int ripplesPlayed() const { return ripplesPlayed_; }

private:
    void playRipple();

    platform::Timer _timer;
    std::shared_ptr<platform::Sprite> mcRipple_;
    platform::ListenerHandle tick_;
    int ripplesPlayed_ = 0;
};

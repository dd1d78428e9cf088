#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"
#include "platform/library/Library.h"

#include <memory>

namespace views {

// The button that opens the wheel menu: an accent disc at the wheel's turning
// point, with a ripple (the clip mcRipple: frame 1 at rest, the rings from frame 2)
// every 16 s while the ripple runs. Its children take no taps.
class MenuButton : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("mcMenuOpen");
    static constexpr platform::Millis RIPPLE_INTERVAL{16000};

    MenuButton();
    ~MenuButton() override;
    QString typeName() const override { return QStringLiteral("MenuButton"); }

    // Starts the 16000 ms ripple timer (no effect while it runs).
    void startRipple();
    // Stops the ripple on its resting picture and stops and resets the timer.
    void stopRipple();

    bool rippleTimerRunning() const { return _timer.running(); }
    int ripplesPlayed() const { return _ripplesPlayed; }
    const std::shared_ptr<platform::MovieClip>& ripple() const { return _mcRipple; }

private:
    platform::Timer _timer;
    std::shared_ptr<platform::MovieClip> _mcRipple;
    int _ripplesPlayed = 0;
    platform::Scope _scope;
};

}  // namespace views

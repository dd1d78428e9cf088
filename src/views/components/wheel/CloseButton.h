#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"
#include "platform/library/Library.h"

namespace views {

// The wheel's close button at the turning point. While it is in the display tree
// a single tap raises "event-close-navi" 400 ms later (a second tap meanwhile
// changes nothing) and a double tap raises "event-reset" instead; both on the
// button itself, not bubbling.
class CloseButton : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("btnMenuClose");
    static constexpr platform::Millis CLOSE_DELAY{400};

    CloseButton();
    ~CloseButton() override;
    QString typeName() const override { return QStringLiteral("CloseButton"); }

    bool closePending() const { return _timer.running(); }

private:
    void listen();

    platform::Timer _timer;
    platform::Scope _scope;
    platform::Scope _stageScope;
};

}  // namespace views

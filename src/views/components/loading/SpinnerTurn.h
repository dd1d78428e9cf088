#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Millis.h"

#include <memory>

namespace views {

// Turns a spinner one full turn every 2 s at constant speed while its owner is
// on the stage: it starts each time the owner is added and stops each time it
// is removed.
class SpinnerTurn {
public:
    static constexpr platform::Millis TURN{2000};

    void attach(platform::DisplayObject& owner, std::shared_ptr<platform::DisplayObject> spinner);
    bool turning() const { return _frame.active(); }

private:
    void start(platform::DisplayObject& owner);
    void stop();

    std::shared_ptr<platform::DisplayObject> _spinner;
    double _started = 0;
    double _startRotation = 0;
    platform::ListenerHandle _frame;
    platform::Scope _stageScope;
};

}  // namespace views

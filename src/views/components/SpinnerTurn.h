#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

#include <memory>

// Turns a spinner one full turn every 2 s at constant speed while its owner is
// on the stage: it starts each time the owner is added and stops each time it
// is removed.
class SpinnerTurn {
public:
    static constexpr double TURN_MS = 2000;

    void attach(platform::DisplayObject& owner, std::shared_ptr<platform::DisplayObject> spinner);
    bool turning() const { return frame_.active(); }

private:
    void start(platform::DisplayObject& owner);
    void stop();

    std::shared_ptr<platform::DisplayObject> spinner_;
    double started_ = 0;
    double startRotation_ = 0;
    platform::ListenerHandle frame_;
    platform::Scope _stageScope;
};

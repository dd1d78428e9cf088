#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <memory>

namespace shell {

// A stand-in page until the real pages come: a title, a counter and a button
// whose tap changes the counter and the colour of the badge.
class SamplePage : public platform::Sprite {
public:
    static constexpr double kButtonX = 520, kButtonY = 470, kButtonW = 240, kButtonH = 88;

    SamplePage();
    int taps() const { return taps_; }
    void tap();

private:
    void drawBadge();

    std::shared_ptr<platform::Sprite> button_;
    std::shared_ptr<platform::Shape> badge_;
    std::shared_ptr<platform::TextField> counter_;
    int taps_ = 0;
    platform::ListenerScope listeners_;
};

}  // namespace shell

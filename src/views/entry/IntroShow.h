#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"

#include <functional>
#include <vector>

namespace views {

// The order and timing of the entry page's slides. The first slide shown is
// the second of the list (the only one when there is one), then the list runs
// on and wraps around. A picture stays SWAP_IMAGE_DELAY; a video stays until
// videoEnded() and the next slide follows at once. The page draws: `hide`
// fades a slide out and takes it off, calling `done` when it is gone; `show`
// adds a slide, fades it in and plays it when it is a video.
class IntroShow {
public:
    static constexpr platform::Millis SWAP_IMAGE_DELAY{10000};

    struct Hooks {
        std::function<void(int index, std::function<void()> done)> hide;
        std::function<void(int index)> show;
    };

    // One flag per slide: whether it is a video.
    IntroShow(std::vector<bool> isVideo, Hooks hooks);
    ~IntroShow();

    // Shows the first slide; nothing when there is none.
    void start();
    // The video at `index` reported its end; ignored unless it is the slide shown.
    void videoEnded(int index);
    // Stops the timer; no slide changes any more.
    void stop();

    int slideCount() const { return int(_isVideo.size()); }
    int slideCounter() const { return _counter; }
    // The slide on the page, or -1 (before the first, or while one is swapped).
    int shown() const { return _hiding ? -1 : _shown; }
    bool timerRunning() const { return _timer.running(); }

private:
    void next();
    void swap();
    void showTarget();

    std::vector<bool> _isVideo;
    Hooks _hooks;
    platform::Timer _timer;
    int _counter = 0;
    int _shown = -1;
    int _target = -1;
    bool _hiding = false;
    bool _stopped = false;
    platform::Scope _scope;
};

}  // namespace views

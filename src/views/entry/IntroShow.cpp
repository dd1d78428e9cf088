#include "views/entry/IntroShow.h"

namespace views {

IntroShow::IntroShow(std::vector<bool> isVideo, Hooks hooks)
    : _isVideo(std::move(isVideo)), _hooks(std::move(hooks)), _timer(SWAP_IMAGE_DELAY) {
    _timer.addEventListener(_scope, platform::Timer::TIMER, [this](platform::Event&) { next(); });
}

IntroShow::~IntroShow() {
    stop();
}

void IntroShow::start() {
    if (_stopped || _isVideo.empty() || _counter > 0) return;
    ++_counter;
    // The timer runs before the swap, so that a video shown first stops it.
    _timer.start();
    swap();
}

void IntroShow::next() {
    ++_counter;
    swap();
}

void IntroShow::videoEnded(int index) {
    if (_stopped || _hiding || index != _shown || !_isVideo[index]) return;
    ++_counter;
    // The next tick comes a full interval after the video's end.
    _timer.reset();
    _timer.start();
    swap();
}

void IntroShow::stop() {
    _stopped = true;
    _timer.stop();
}

void IntroShow::swap() {
    if (_stopped) return;
    const int n = slideCount();
    _target = _counter % n;
    if (_isVideo[_target]) _timer.stop();
    if (_hiding) return;  // the slide going out is followed by the newest target
    if (_shown < 0) {
        showTarget();
        return;
    }
    _hiding = true;
    _hooks.hide(_shown, _scope.guard([this] {
        if (!_hiding) return;
        _hiding = false;
        showTarget();
    }));
}

void IntroShow::showTarget() {
    if (_stopped) return;
    _shown = _target;
    _hooks.show(_shown);
}

}  // namespace views

#include "views/intro/IntroShow.h"

IntroShow::IntroShow(std::vector<bool> isVideo, Hooks hooks)
    : isVideo_(std::move(isVideo)), hooks_(std::move(hooks)), timer_(SWAP_IMAGE_DELAY) {
    timer_.addEventListener(_scope, platform::Timer::TIMER, [this](platform::Event&) { next(); });
}

IntroShow::~IntroShow() {
    stop();
}

void IntroShow::start() {
    if (stopped_ || isVideo_.empty() || counter_ > 0) return;
    ++counter_;
    // The timer runs before the swap, so that a video shown first stops it.
    timer_.start();
    swap();
}

void IntroShow::next() {
    ++counter_;
    swap();
}

void IntroShow::videoEnded(int index) {
    if (stopped_ || hiding_ || index != shown_ || !isVideo_[index]) return;
    ++counter_;
    // The next tick comes a full interval after the video's end.
    timer_.reset();
    timer_.start();
    swap();
}

void IntroShow::stop() {
    stopped_ = true;
    timer_.stop();
}

void IntroShow::swap() {
    if (stopped_) return;
    const int n = slideCount();
    target_ = counter_ % n;
    if (isVideo_[target_]) timer_.stop();
    if (hiding_) return;  // the slide going out is followed by the newest target
    if (shown_ < 0) {
        showTarget();
        return;
    }
    hiding_ = true;
    hooks_.hide(shown_, _scope.guard([this] {
        if (!hiding_) return;
        hiding_ = false;
        showTarget();
    }));
}

void IntroShow::showTarget() {
    if (stopped_) return;
    shown_ = target_;
    hooks_.show(shown_);
}

#include "platform/tween/Animation.h"

#include "platform/runtime/Scope.h"
#include "platform/tween/Engine.h"
#include "platform/tween/Timeline.h"

#include <algorithm>

namespace platform::tween {

Animation::Animation() : engine_(Engine::instance().weak_from_this()) {}

Animation::~Animation() = default;

double Animation::engineNow() const {
    auto engine = engine_.lock();
    return engine ? engine->now() : 0;
}

double Animation::progress() const {
    double d = duration();
    if (d <= 0) return time_ >= 0 ? 1 : 0;
    return std::clamp(time_ / d, 0.0, 1.0);
}

bool Animation::isActive() const {
    if (killed_ || time_ < 0) return false;
    if (parent_) {
        if (!parent_->isActive()) return false;
        return time_ < duration() || (time_ == 0 && duration() == 0);
    }
    return inRoot_ && !paused_ && !finishedInDirection();
}

bool Animation::finishedInDirection() const {
    return rendered_ && (reversed_ ? time_ <= 0 : time_ >= duration());
}

void Animation::setTimeScale(double scale) {
    reanchor();
    timeScale_ = std::max(scale, 1e-6);
}

void Animation::reanchor() {
    anchorNow_ = engineNow();
    anchorLocal_ = time_;
}

void Animation::attachToRoot() {
    if (killed_ || parent_ || inRoot_) return;
    auto engine = engine_.lock();
    if (!engine) return;
    reanchor();
    inRoot_ = true;
    engine->attach(shared_from_this());
}

void Animation::detachFromRoot() {
    if (!inRoot_) return;
    inRoot_ = false;
    if (auto engine = engine_.lock()) engine->detach(this);
}

void Animation::tickRoot(double now) {
    if (killed_ || paused_) return;
    auto self = shared_from_this();
    double direction = reversed_ ? -1 : 1;
    double t = anchorLocal_ + (now - anchorNow_) * timeScale_ * direction;
    t = reversed_ ? std::max(t, std::min(0.0, anchorLocal_)) : std::min(t, duration());
    render(t, false);
    if (killed_ || finishedInDirection()) detachFromRoot();
}

void Animation::play() {
    if (killed_ || parent_) return;
    reanchor();
    paused_ = false;
    reversed_ = false;
    if (!finishedInDirection()) attachToRoot();
}

void Animation::play(double from) {
    seek(from);
    play();
}

void Animation::pause() {
    if (parent_) return;
    paused_ = true;
    detachFromRoot();
}

void Animation::resume() {
    if (killed_ || parent_) return;
    paused_ = false;
    reanchor();
    if (!finishedInDirection()) attachToRoot();
}

void Animation::reverse() {
    if (killed_ || parent_) return;
    reanchor();
    paused_ = false;
    reversed_ = true;
    if (!finishedInDirection()) attachToRoot();
}

void Animation::restart(bool includeDelay) {
    if (killed_ || parent_) return;
    render(includeDelay ? -delay_ : 0, true);
    reversed_ = false;
    paused_ = false;
    reanchor();
    attachToRoot();
}

void Animation::seek(double time, bool suppressEvents) {
    if (killed_) return;
    auto self = shared_from_this();
    render(std::clamp(time, 0.0, duration()), suppressEvents);
    reanchor();
    if (!killed_ && !paused_ && !parent_) {
        if (finishedInDirection())
            detachFromRoot();
        else
            attachToRoot();
    }
}

void Animation::kill() {
    if (killed_) return;
    killed_ = true;
    detachFromRoot();
    onStart_ = onUpdate_ = onComplete_ = onReverseComplete_ = nullptr;
}

bool Animation::fire(const Callback& fn) {
    if (killed_) return false;
    if (fn) {
        Callback copy = fn;  // the callback may replace or drop itself
        copy();
    }
    return !killed_;
}

Animation& Animation::setOnStart(Callback fn) {
    onStart_ = std::move(fn);
    return *this;
}
Animation& Animation::setOnUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Animation& Animation::setOnComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}
Animation& Animation::setOnReverseComplete(Callback fn) {
    onReverseComplete_ = std::move(fn);
    return *this;
}

void killWith(Scope& scope, const std::shared_ptr<Animation>& animation) {
    std::weak_ptr<Animation> weak = animation;
    scope.tie(
        [weak] {
            if (auto held = weak.lock()) held->kill();
        },
        [weak] {
            auto held = weak.lock();
            return !held || held->isKilled();
        });
}

}  // namespace platform::tween

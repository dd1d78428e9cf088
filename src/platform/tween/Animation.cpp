/*
 * Moves the play head of an animation. A root animation works out its local time from an anchor, a
 * pair of engine time and local time, and the controls set that anchor anew so that play goes on
 * from where it stands. Inside a timeline, play(), pause(), resume(), reverse() and restart() do
 * nothing, while seek() still renders. The engine is held weakly; once it is gone, nothing
 * attaches any more.
 */
#include "platform/tween/Animation.h"

#include "platform/runtime/Scope.h"
#include "platform/tween/Engine.h"
#include "platform/tween/Timeline.h"

#include <algorithm>

namespace platform::tween {

Animation::Animation() : _engine(Engine::instance().weak_from_this()) {}

Animation::~Animation() = default;

double Animation::engineNow() const {
    auto engine = _engine.lock();
    return engine ? engine->now() : 0;
}

double Animation::progress() const {
    double d = duration();
    // A zero length cannot be divided by: such an animation is complete from time 0 on.
    if (d <= 0) return _time >= 0 ? 1 : 0;
    return std::clamp(_time / d, 0.0, 1.0);
}

bool Animation::isActive() const {
    if (_killed || _time < 0) return false;
    if (_parent) {
        if (!_parent->isActive()) return false;
        return _time < duration() || (_time == 0 && duration() == 0);
    }
    return _inRoot && !_paused && !finishedInDirection();
}

// Without _rendered, a new animation reversed at time 0 would count as finished and never be
// attached for its first render.
bool Animation::finishedInDirection() const {
    return _rendered && (_reversed ? _time <= 0 : _time >= duration());
}

// Anchored before the change, or the new scale would apply to the whole span since the old anchor:
// 2 seconds played at scale 1 would jump to 4 at scale 2. The floor keeps time moving, even for 0
// or a negative scale.
void Animation::setTimeScale(double scale) {
    reanchor();
    _timeScale = std::max(scale, 1e-6);
}

void Animation::reanchor() {
    _anchorNow = engineNow();
    _anchorLocal = _time;
}

void Animation::attachToRoot() {
    if (_killed || _parent || _inRoot) return;
    auto engine = _engine.lock();
    if (!engine) return;
    reanchor();
    _inRoot = true;
    engine->attach(shared_from_this());
}

void Animation::detachFromRoot() {
    if (!_inRoot) return;
    _inRoot = false;
    if (auto engine = _engine.lock()) engine->detach(this);
}

void Animation::tickRoot(double now) {
    if (_killed || _paused) return;
    // A callback run by render() may drop the last outside reference; this one keeps the object
    // alive until the end of the tick.
    auto self = shared_from_this();
    double direction = _reversed ? -1 : 1;
    double t = _anchorLocal + (now - _anchorNow) * _timeScale * direction;
    // Backwards play stops at 0, or where it began if that was earlier: reversed at -0.3 during
    // the delay, it stays at -0.3.
    t = _reversed ? std::max(t, std::min(0.0, _anchorLocal)) : std::min(t, duration());
    render(t, false);
    if (_killed || finishedInDirection()) detachFromRoot();
}

void Animation::play() {
    if (_killed || _parent) return;
    reanchor();
    _paused = false;
    _reversed = false;
    if (!finishedInDirection()) attachToRoot();
}

void Animation::play(double from) {
    seek(from);
    play();
}

void Animation::pause() {
    if (_parent) return;
    _paused = true;
    detachFromRoot();
}

void Animation::resume() {
    if (_killed || _parent) return;
    _paused = false;
    reanchor();
    if (!finishedInDirection()) attachToRoot();
}

void Animation::reverse() {
    if (_killed || _parent) return;
    reanchor();
    _paused = false;
    _reversed = true;
    if (!finishedInDirection()) attachToRoot();
}

void Animation::restart(bool includeDelay) {
    if (_killed || _parent) return;
    render(includeDelay ? -_delay : 0, true);
    _reversed = false;
    _paused = false;
    reanchor();
    attachToRoot();
}

void Animation::seek(double time, bool suppressEvents) {
    if (_killed) return;
    auto self = shared_from_this();
    render(std::clamp(time, 0.0, duration()), suppressEvents);
    reanchor();
    if (!_killed && !_paused && !_parent) {
        if (finishedInDirection())
            detachFromRoot();
        else
            attachToRoot();
    }
}

void Animation::kill() {
    if (_killed) return;
    _killed = true;
    detachFromRoot();
    _onStart = _onUpdate = _onComplete = _onReverseComplete = nullptr;
}

bool Animation::fire(const Callback& fn) {
    if (_killed) return false;
    if (fn) {
        Callback copy = fn;  // the callback may replace or drop itself
        copy();
    }
    return !_killed;
}

Animation& Animation::setOnStart(Callback fn) {
    _onStart = std::move(fn);
    return *this;
}
Animation& Animation::setOnUpdate(Callback fn) {
    _onUpdate = std::move(fn);
    return *this;
}
Animation& Animation::setOnComplete(Callback fn) {
    _onComplete = std::move(fn);
    return *this;
}
Animation& Animation::setOnReverseComplete(Callback fn) {
    _onReverseComplete = std::move(fn);
    return *this;
}

// Both functions hold the animation weakly, so the scope does not keep it alive. One that has
// merely finished stays tied while somebody holds it, as it can be played again.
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

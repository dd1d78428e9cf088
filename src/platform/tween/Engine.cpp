/*
 * Advances root animations and frame-counted calls from one scheduler frame task, which is dropped
 * once both lists are empty. Ownership is split: _active and _frameCalls hold shared pointers,
 * while _tweens and _calls hold raw ones that constructors enter and destructors take out. A
 * starting tween comes back through replaceChannels() to take its channels from running tweens of
 * the same target.
 */
#include "platform/tween/Engine.h"

#include "platform/tween/Animation.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform::tween {

FrameCall::FrameCall(int frames, Callback fn, const void* owner)
    : _frames(frames), _createdFrame(Context::current().scheduler().frameCount()) {
    _onComplete = std::move(fn);
    if (auto engine = _engine.lock()) engine->registerCall(this, owner);
}

FrameCall::~FrameCall() {
    if (auto engine = _engine.lock()) engine->unregisterCall(this);
}

double FrameCall::duration() const {
    return _frames / double(Context::current().scheduler().frameRate());
}

// With _frames 2, a call made in frame 10 ignores frame 10, counts 1 in frame 11 and fires in
// frame 12.
bool FrameCall::step(std::uint64_t frame) {
    if (_killed) return true;
    if (frame <= _createdFrame) return false;  // made during this frame: counts from the next
    if (++_counted < _frames) return false;
    auto self = shared_from_this();
    _time = duration();
    _rendered = true;
    // Moved out before kill(), so the callback runs when this call already counts as finished.
    Callback fn = std::move(_onComplete);
    kill();
    if (fn) fn();
    return true;
}

Engine::Engine() : _scheduler(Context::current().scheduler()) {}

Engine::~Engine() {
    // The frame task captures a raw this, so it must not outlive the engine.
    if (_frameTask) _scheduler.removeFrame(_frameTask);
}

double Engine::now() const {
    return _scheduler.now() / 1000.0;
}

void Engine::listen() {
    if (_frameTask) return;
    _frameTask = _scheduler.onFrame([this] { tick(); });
}

void Engine::attach(std::shared_ptr<Animation> animation) {
    if (std::find(_active.begin(), _active.end(), animation) == _active.end())
        _active.push_back(std::move(animation));
    listen();
}

void Engine::detach(Animation* animation) {
    std::erase_if(_active, [animation](const auto& a) { return a.get() == animation; });
}

void Engine::tick() {
    auto self = shared_from_this();
    std::uint64_t frame = _scheduler.frameCount();
    // Frame calls made by the tweens of this frame count from the next one.
    auto calls = _frameCalls;
    double t = now();
    // A copy, because a callback may attach or detach animations and change _active during the
    // loop; _inRoot is tested right before each one's turn.
    auto playing = _active;
    for (auto& a : playing)
        if (a->_inRoot) a->tickRoot(t);
    for (auto& c : calls) {
        auto* call = static_cast<FrameCall*>(c.get());
        if (call->step(frame)) std::erase(_frameCalls, c);
    }
    // Catches calls killed after their own step, such as one that a later call's callback killed.
    std::erase_if(_frameCalls, [](const auto& c) { return c->isKilled(); });
    if (_active.empty() && _frameCalls.empty() && _frameTask) {
        _scheduler.removeFrame(_frameTask);
        _frameTask = 0;
    }
}

void Engine::registerTween(Tween* tween) {
    _tweens.emplace(tween->targetKey(), tween);
}

void Engine::unregisterTween(Tween* tween) {
    auto [begin, end] = _tweens.equal_range(tween->targetKey());
    // Other tweens may share the key, so only the entry with this pointer goes; erasing by key
    // would drop them all.
    for (auto it = begin; it != end; ++it) {
        if (it->second == tween) {
            _tweens.erase(it);
            return;
        }
    }
}

std::vector<Tween*> Engine::tweensOf(const void* key) const {
    std::vector<Tween*> out;
    auto [begin, end] = _tweens.equal_range(key);
    for (auto it = begin; it != end; ++it) out.push_back(it->second);
    // Oldest first, as they were made.
    std::reverse(out.begin(), out.end());
    return out;
}

// If a tween of x and alpha is running and one of x starts, the first keeps alpha; left with no
// tracks it is killed by dropChannels().
void Engine::replaceChannels(Tween& started) {
    auto channels = started.channels();
    if (channels.empty()) return;
    for (Tween* other : tweensOf(started.targetKey())) {
        if (other == &started || other->isKilled() || !other->isActive()) continue;
        // One made but not started yet is the newer: it takes the channels
        // when it starts (of two made in one frame, the later wins).
        if (!other->started()) continue;
        // Root tweens share a null parent and still replace each other, hence the first test.
        if (other->parent() && other->parent() == started.parent()) continue;
        auto held = other->weak_from_this().lock();
        if (held) other->dropChannels(channels);
    }
}

void Engine::addFrameCall(std::shared_ptr<Animation> call) {
    _frameCalls.push_back(std::move(call));
    listen();
}

void Engine::registerCall(Animation* call, const void* owner) {
    _calls[call] = owner;
}

void Engine::unregisterCall(Animation* call) {
    _calls.erase(call);
}

void Engine::killCallsOf(const void* owner) {
    // Gathered first: kill() can lead to a call's destruction, and its destructor erases from
    // _calls, which would upset the loop over it.
    std::vector<std::shared_ptr<Animation>> doomed;
    for (auto& [call, o] : _calls)
        if (o == owner)
            if (auto held = call->weak_from_this().lock()) doomed.push_back(held);
    for (auto& c : doomed) c->kill();
}

}  // namespace platform::tween

#include "platform/tween/Engine.h"

#include "platform/tween/Animation.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform::tween {

FrameCall::FrameCall(int frames, Callback fn, const void* owner)
    : frames_(frames), createdFrame_(Context::current().scheduler().frameCount()) {
    onComplete_ = std::move(fn);
    if (auto engine = engine_.lock()) engine->registerCall(this, owner);
}

FrameCall::~FrameCall() {
    if (auto engine = engine_.lock()) engine->unregisterCall(this);
}

double FrameCall::duration() const {
    return frames_ / double(Context::current().scheduler().frameRate());
}

bool FrameCall::step(std::uint64_t frame) {
    if (killed_) return true;
    if (frame <= createdFrame_) return false;  // made during this frame: counts from the next
    if (++counted_ < frames_) return false;
    auto self = shared_from_this();
    time_ = duration();
    rendered_ = true;
    Callback fn = std::move(onComplete_);
    kill();
    if (fn) fn();
    return true;
}

Engine::Engine() : scheduler_(Context::current().scheduler()) {}

Engine::~Engine() {
    if (frameTask_) scheduler_.removeFrame(frameTask_);
}

double Engine::now() const {
    return scheduler_.now() / 1000.0;
}

void Engine::listen() {
    if (frameTask_) return;
    frameTask_ = scheduler_.onFrame([this] { tick(); });
}

void Engine::attach(std::shared_ptr<Animation> animation) {
    if (std::find(active_.begin(), active_.end(), animation) == active_.end())
        active_.push_back(std::move(animation));
    listen();
}

void Engine::detach(Animation* animation) {
    std::erase_if(active_, [animation](const auto& a) { return a.get() == animation; });
}

void Engine::tick() {
    auto self = shared_from_this();
    std::uint64_t frame = scheduler_.frameCount();
    // Frame calls made by the tweens of this frame count from the next one.
    auto calls = frameCalls_;
    double t = now();
    auto playing = active_;
    for (auto& a : playing)
        if (a->inRoot_) a->tickRoot(t);
    for (auto& c : calls) {
        auto* call = static_cast<FrameCall*>(c.get());
        if (call->step(frame)) std::erase(frameCalls_, c);
    }
    std::erase_if(frameCalls_, [](const auto& c) { return c->isKilled(); });
    if (active_.empty() && frameCalls_.empty() && frameTask_) {
        scheduler_.removeFrame(frameTask_);
        frameTask_ = 0;
    }
}

void Engine::registerTween(Tween* tween) {
    tweens_.emplace(tween->targetKey(), tween);
}

void Engine::unregisterTween(Tween* tween) {
    auto [begin, end] = tweens_.equal_range(tween->targetKey());
    for (auto it = begin; it != end; ++it) {
        if (it->second == tween) {
            tweens_.erase(it);
            return;
        }
    }
}

std::vector<Tween*> Engine::tweensOf(const void* key) const {
    std::vector<Tween*> out;
    auto [begin, end] = tweens_.equal_range(key);
    for (auto it = begin; it != end; ++it) out.push_back(it->second);
    // Oldest first, as they were made.
    std::reverse(out.begin(), out.end());
    return out;
}

void Engine::replaceChannels(Tween& started) {
    auto channels = started.channels();
    if (channels.empty()) return;
    for (Tween* other : tweensOf(started.targetKey())) {
        if (other == &started || other->isKilled() || !other->isActive()) continue;
        if (other->parent() && other->parent() == started.parent()) continue;
        auto held = other->weak_from_this().lock();
        if (held) other->dropChannels(channels);
    }
}

void Engine::addFrameCall(std::shared_ptr<Animation> call) {
    frameCalls_.push_back(std::move(call));
    listen();
}

void Engine::registerCall(Animation* call, const void* owner) {
    calls_[call] = owner;
}

void Engine::unregisterCall(Animation* call) {
    calls_.erase(call);
}

void Engine::killCallsOf(const void* owner) {
    std::vector<std::shared_ptr<Animation>> doomed;
    for (auto& [call, o] : calls_)
        if (o == owner)
            if (auto held = call->weak_from_this().lock()) doomed.push_back(held);
    for (auto& c : doomed) c->kill();
}

}  // namespace platform::tween

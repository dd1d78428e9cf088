#pragma once

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/tween/Animation.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::tween {

class Tween;

// A call after a number of frame ticks; the frame it is made in does not count.
class FrameCall : public Animation {
public:
    FrameCall(int frames, Callback fn, const void* owner);
    ~FrameCall() override;
    double duration() const override;
    // One frame tick; true once it has called (or was killed).
    bool step(std::uint64_t frame);

protected:
    void render(double, bool) override {}

private:
    int _frames;
    int _counted = 0;
    std::uint64_t _createdFrame;
};

// The root of all tweens of a run: plays root animations on the scheduler's
// frames (listening for frames only while something plays), knows every tween by
// its target for replacement and kill, and counts frame-delayed calls.
class Engine : public Single<Engine>, public std::enable_shared_from_this<Engine> {
public:
    static constexpr const char* kSingletonError = "Singleton - use tween::Engine::instance";

    Engine();
    ~Engine();

    // Seconds on the scheduler's clock.
    double now() const;
    std::size_t activeCount() const { return _active.size(); }

    void attach(std::shared_ptr<Animation> animation);
    void detach(Animation* animation);

    void registerTween(Tween* tween);
    void unregisterTween(Tween* tween);
    std::vector<Tween*> tweensOf(const void* key) const;
    // A tween has started: running tweens of the same target and channels, outside
    // its own timeline, lose those channels.
    void replaceChannels(Tween& started);

    void addFrameCall(std::shared_ptr<Animation> call);
    void killCallsOf(const void* owner);
    void registerCall(Animation* call, const void* owner);
    void unregisterCall(Animation* call);

private:
    void tick();
    void listen();

    Scheduler& _scheduler;
    TaskId _frameTask = 0;
    std::vector<std::shared_ptr<Animation>> _active;
    std::vector<std::shared_ptr<Animation>> _frameCalls;
    std::unordered_multimap<const void*, Tween*> _tweens;
    std::unordered_map<Animation*, const void*> _calls;
};

}  // namespace platform::tween

#pragma once

#include <functional>
#include <memory>

namespace platform {
class Scope;
}

namespace platform::tween {

class Engine;
class Timeline;

// What tweens, delayed calls and timelines share: a local play head that runs
// from 0 to duration(), driven by the frames of the scheduler (a root animation)
// or by the timeline that holds it. Times are in seconds.
//
// A root animation is kept by the engine while it plays; hold the shared_ptr to
// replay, reverse or kill it later.
class Animation : public std::enable_shared_from_this<Animation> {
public:
    using Callback = std::function<void()>;

    virtual ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    virtual double duration() const = 0;
    double delay() const { return _delay; }
    // Local time: below 0 while a root animation waits out its delay.
    double time() const { return _time; }
    double progress() const;

    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale);
    bool isPaused() const { return _paused; }
    bool isReversed() const { return _reversed; }
    bool isKilled() const { return _killed; }
    // Started, not at its end, and playing (inside a playing timeline).
    bool isActive() const;

    void play();
    // Jumps to `from` (callbacks on the way suppressed) and plays forwards.
    void play(double from);
    void pause();
    void resume();
    // Plays backwards from where it stands, towards 0.
    void reverse();
    // Back to 0 and playing forwards; includeDelay waits out the delay again.
    void restart(bool includeDelay = false);
    // Moves the play head; callbacks on the way run only when suppressEvents is false.
    void seek(double time, bool suppressEvents = true);
    // Stops for good: no further rendering and no callbacks.
    virtual void kill();

    Animation& setOnStart(Callback fn);
    Animation& setOnUpdate(Callback fn);
    Animation& setOnComplete(Callback fn);
    Animation& setOnReverseComplete(Callback fn);

    Timeline* parent() const { return _parent; }

protected:
    Animation();

    // Sets the local time, renders and runs callbacks. `time` may lie outside
    // [0, duration()] for children that the play head has not reached.
    virtual void render(double time, bool suppressEvents) = 0;

    // Runs a callback unless this animation was killed before; returns false when
    // it is (or became) killed, so the caller stops.
    bool fire(const Callback& fn);
    bool finishedInDirection() const;

    Callback _onStart, _onUpdate, _onComplete, _onReverseComplete;
    double _time = 0;
    double _delay = 0;
    bool _rendered = false;  // rendered at least once since made or re-placed
    bool _killed = false;
    std::weak_ptr<Engine> _engine;

private:
    friend class Engine;
    friend class Timeline;

    // Root play: the local time is anchorLocal + (now - anchorNow) * scale * direction.
    void reanchor();
    void attachToRoot();
    void detachFromRoot();
    void tickRoot(double now);
    double engineNow() const;

    Timeline* _parent = nullptr;
    double _timeScale = 1;
    bool _paused = false;
    bool _reversed = false;
    bool _inRoot = false;
    double _anchorNow = 0;
    double _anchorLocal = 0;
};

// Ties an animation to an owner's scope: it is killed, silently, when the
// scope goes. The scoped forms of to(), delayedCall(), Timeline::create() and
// throwProps() do this; call it for an animation made otherwise.
void killWith(Scope& scope, const std::shared_ptr<Animation>& animation);

}  // namespace platform::tween

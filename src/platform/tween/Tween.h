#pragma once

#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Target.h"

#include <QRgb>
#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace platform::tween {

// The settings of one tween: property values, delay, easing and callbacks.
//     Vars({{"alpha", 1}, {"rotation", -30}}).delay(0.2).ease(ease::quadOut)
class Vars {
public:
    Vars() = default;
    Vars(std::initializer_list<std::pair<QString, double>> values);

    Vars& set(const QString& name, double value);
    // Tint towards a colour (full strength) or back to none.
    Vars& tint(QRgb colour);
    Vars& tintNone();
    Vars& delay(double seconds);
    Vars& ease(Ease e);
    Vars& onStart(Animation::Callback fn);
    Vars& onUpdate(Animation::Callback fn);
    Vars& onComplete(Animation::Callback fn);
    Vars& onReverseComplete(Animation::Callback fn);
    // A from tween shows its start values at once (also during its delay) unless
    // this is switched off.
    Vars& immediateRender(bool on);
    Vars& paused(bool on);

    const std::vector<std::pair<QString, double>>& values() const { return _values; }
    bool startsPaused() const { return _paused; }
    std::optional<double> value(const QString& name) const;

private:
    friend class Tween;
    std::vector<std::pair<QString, double>> _values;
    double _delay = 0;
    Ease _ease = ease::quadOut;
    Animation::Callback _onStart, _onUpdate, _onComplete, _onReverseComplete;
    std::optional<bool> _immediateRender;
    bool _paused = false;
};

// The value of "tint" that means no tint.
constexpr double kTintNone = -1;

// A tween of some numeric properties of one target.
class Tween : public Animation {
public:
    enum class Mode { To, From, FromTo };

    // Unattached: add it to a timeline, or use to()/from() below to play it at once.
    static std::shared_ptr<Tween> create(const Target& target, double duration, const Vars& vars,
                                         Mode mode = Mode::To, const Vars* fromVars = nullptr);
    // A tween whose tracks are built by the caller (the throw).
    static std::shared_ptr<Tween> withTracks(const Target& target, double duration,
                                             std::vector<std::unique_ptr<Track>> tracks, Ease ease);
    ~Tween() override;

    double duration() const override { return _duration; }
    const void* targetKey() const { return _target.key(); }
    bool tweens(const QString& channel) const;
    std::vector<QString> channels() const;
    // Has taken its start values (its first step).
    bool started() const { return _initialised; }
    void kill() override;
    // Drops the named channels; a tween left with none is killed.
    void dropChannels(const std::vector<QString>& channels);

    Tween(const Target& target, double duration, Ease ease);

protected:
    void render(double time, bool suppressEvents) override;

private:
    void initialise();

    Target _target;
    double _duration;
    Ease _ease;
    std::vector<std::unique_ptr<Track>> _tracks;
    bool _initialised = false;
};

// Tweens that play at once, driven by the frames of the scheduler.
std::shared_ptr<Tween> to(const Target& target, double duration, const Vars& vars);
std::shared_ptr<Tween> from(const Target& target, double duration, const Vars& vars);
std::shared_ptr<Tween> fromTo(const Target& target, double duration, const Vars& fromVars,
                              const Vars& toVars);
// The same, tied to an owner's scope: killed when the scope goes.
std::shared_ptr<Tween> to(Scope& scope, const Target& target, double duration, const Vars& vars);
std::shared_ptr<Tween> from(Scope& scope, const Target& target, double duration, const Vars& vars);
std::shared_ptr<Tween> fromTo(Scope& scope, const Target& target, double duration,
                              const Vars& fromVars, const Vars& toVars);
// Sets the values at once, as a tween of no duration.
void set(const Target& target, const Vars& vars);

// A call after some seconds, or after some frame ticks. `owner` groups delayed
// calls for killDelayedCallsTo.
std::shared_ptr<Animation> delayedCall(double seconds, Animation::Callback fn,
                                       const void* owner = nullptr);
// Unattached, for a timeline.
std::shared_ptr<Animation> makeDelayedCall(double seconds, Animation::Callback fn,
                                           const void* owner = nullptr);
std::shared_ptr<Animation> delayedCallFrames(int frames, Animation::Callback fn,
                                             const void* owner = nullptr);

// The same, tied to an owner's scope: killed when the scope goes.
std::shared_ptr<Animation> delayedCall(Scope& scope, double seconds, Animation::Callback fn);
std::shared_ptr<Animation> delayedCallFrames(Scope& scope, int frames, Animation::Callback fn);

// Kills every tween of the target (also those inside timelines); with channels,
// only those channels of them.
void killTweensOf(const void* targetKey);
void killTweensOf(const void* targetKey, const std::vector<QString>& channels);
inline void killTweensOf(const Target& target) {
    killTweensOf(target.key());
}
void killDelayedCallsTo(const void* owner);
// Whether a tween of the target is running now.
bool isTweening(const void* targetKey);
inline bool isTweening(const Target& target) {
    return isTweening(target.key());
}
std::vector<std::shared_ptr<Tween>> tweensOf(const void* targetKey);

}  // namespace platform::tween

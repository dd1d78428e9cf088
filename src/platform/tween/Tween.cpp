/*
 * Turns named values into tracks and runs them on local time. create() makes a track for each name
 * the target knows; the first render() at time 0 or later calls initialise(), unless create()
 * already did, to read the start values and take channels from older tweens. Rendering then maps
 * time to a ratio, writes the tracks and fires the callbacks whose moment was crossed. Tweens and
 * delayed calls enter themselves in the engine by raw pointer, and tweensOf() turns those of a
 * target back into shared pointers.
 */
#include "platform/tween/Tween.h"

#include "platform/runtime/Log.h"
#include "platform/tween/Engine.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace platform::tween {

Vars::Vars(std::initializer_list<std::pair<QString, double>> values) {
    for (const auto& [name, value] : values) set(name, value);
}

// Keeps names unique: a repeated name overwrites the value in place, so in an initializer list the
// last one counts.
Vars& Vars::set(const QString& name, double value) {
    for (auto& entry : _values) {
        if (entry.first == name) {
            entry.second = value;
            return *this;
        }
    }
    _values.emplace_back(name, value);
    return *this;
}
Vars& Vars::tint(QRgb colour) {
    // Drops the alpha byte: 0xFF336699 is stored as 0x336699.
    return set(u"tint"_s, double(colour & 0xFFFFFF));
}
Vars& Vars::tintNone() {
    return set(u"tint"_s, kTintNone);
}
Vars& Vars::delay(double seconds) {
    _delay = std::max(0.0, seconds);
    return *this;
}
Vars& Vars::ease(Ease e) {
    _ease = e ? e : ease::linear;
    return *this;
}
Vars& Vars::onStart(Animation::Callback fn) {
    _onStart = std::move(fn);
    return *this;
}
Vars& Vars::onUpdate(Animation::Callback fn) {
    _onUpdate = std::move(fn);
    return *this;
}
Vars& Vars::onComplete(Animation::Callback fn) {
    _onComplete = std::move(fn);
    return *this;
}
Vars& Vars::onReverseComplete(Animation::Callback fn) {
    _onReverseComplete = std::move(fn);
    return *this;
}
Vars& Vars::immediateRender(bool on) {
    _immediateRender = on;
    return *this;
}
Vars& Vars::paused(bool on) {
    _paused = on;
    return *this;
}

// No value leaves that end open, and NumberTrack then fills it with the property's current value.
std::optional<double> Vars::value(const QString& name) const {
    for (const auto& [n, v] : _values)
        if (n == name) return v;
    return std::nullopt;
}

Tween::Tween(const Target& target, double duration, Ease ease)
    : _target(target), _duration(std::max(0.0, duration)), _ease(ease ? ease : ease::linear) {
    if (auto engine = _engine.lock()) engine->registerTween(this);
}

Tween::~Tween() {
    if (auto engine = _engine.lock()) engine->unregisterTween(this);
}

// Builds the tween without playing it. With FromTo, fromVars {x: 0} and vars {x: 100, alpha: 1}, x
// runs from 0 to 100 and alpha from its current value to 1; a name found only in fromVars runs to
// its current value.
std::shared_ptr<Tween> Tween::create(const Target& target, double duration, const Vars& vars,
                                     Mode mode, const Vars* fromVars) {
    auto tween = std::make_shared<Tween>(target, duration, vars._ease);
    std::vector<QString> names;
    for (const auto& [name, value] : vars._values) names.push_back(name);
    if (fromVars)
        for (const auto& [name, value] : fromVars->_values)
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    for (const QString& name : names) {
        Ends ends;
        if (mode == Mode::From) {
            ends.from = vars.value(name);
        } else {
            ends.to = vars.value(name);
            if (mode == Mode::FromTo && fromVars) ends.from = fromVars->value(name);
        }
        if (auto track = target.track(name, ends))
            tween->_tracks.push_back(std::move(track));
        else
            debugLine(u"*** tween: the target has no property "_s + name);
    }
    tween->_delay = vars._delay;
    // The clock starts below 0 and the delay is the stretch up to 0: a delay of 0.5 starts at
    // -0.5.
    tween->_time = -vars._delay;
    tween->_onStart = vars._onStart;
    tween->_onUpdate = vars._onUpdate;
    tween->_onComplete = vars._onComplete;
    tween->_onReverseComplete = vars._onReverseComplete;
    // By default From and FromTo show their start at once; for To the next test rules it out even
    // when vars asks for it.
    bool immediate = vars._immediateRender.value_or(mode != Mode::To);
    if (immediate && mode != Mode::To) {
        // Show the start values at once, also while the delay runs.
        tween->initialise();
        for (auto& track : tween->_tracks) track->render(tween->_ease(0));
    }
    return tween;
}

std::shared_ptr<Tween> Tween::withTracks(const Target& target, double duration,
                                         std::vector<std::unique_ptr<Track>> tracks, Ease ease) {
    auto tween = std::make_shared<Tween>(target, duration, ease);
    tween->_tracks = std::move(tracks);
    return tween;
}

bool Tween::tweens(const QString& channel) const {
    return std::any_of(_tracks.begin(), _tracks.end(),
                       [&](const auto& t) { return t->channel() == channel; });
}

std::vector<QString> Tween::channels() const {
    std::vector<QString> out;
    for (const auto& t : _tracks) out.push_back(t->channel());
    return out;
}

void Tween::kill() {
    Animation::kill();
    // Also frees the getters and setters the tracks hold, along with whatever those captured.
    _tracks.clear();
}

void Tween::dropChannels(const std::vector<QString>& channels) {
    std::erase_if(_tracks, [&](const auto& t) {
        return std::find(channels.begin(), channels.end(), t->channel()) != channels.end();
    });
    if (_tracks.empty()) kill();
}

void Tween::initialise() {
    _initialised = true;
    // Start values are read before the older tween loses its channels, so this one picks up from
    // the value last written.
    for (auto& track : _tracks) track->begin();
    if (auto engine = _engine.lock()) engine->replaceChannels(*this);
}

void Tween::render(double time, bool suppressEvents) {
    if (_killed) return;
    // Keeps the tween alive to the end of this call even if a callback drops the last outside
    // reference.
    auto self = shared_from_this();
    // Has to come before any track runs, as getters and setters may reach into the owner that is
    // gone.
    if (!_target.alive()) {
        kill();
        return;
    }
    double prev = _time;
    bool first = !_rendered;
    _time = time;
    _rendered = true;
    // A tween that create() has initialised goes on instead and holds its start values through the
    // delay.
    if (time < 0 && !_initialised) return;  // waiting for its start
    if (!_initialised) {
        initialise();
        if (_killed || (!suppressEvents && !fire(_onStart))) return;
    }
    double ratio;
    // A length of 0 cannot be divided by, so it jumps without the ease: ratio 0 below time 0, and
    // 1 from there on.
    if (_duration > 0)
        ratio = _ease(std::clamp(time / _duration, 0.0, 1.0));
    else
        ratio = time >= 0 ? 1 : 0;
    for (auto& track : _tracks) track->render(ratio);
    if (!suppressEvents && !fire(_onUpdate)) return;
    // Fires on crossing the end, not while resting there: with duration 2, a step from 1.9 to 2.1
    // completes and one from 2.1 to 2.2 does not. A first render already past the end counts as
    // well.
    bool completes =
        time >= _duration && (first || prev < _duration || (_duration == 0 && prev < 0));
    // A tween of length 0 stands complete at 0, so it has to go below 0 to count as reversed.
    bool reverseCompletes = _duration > 0 ? time <= 0 && prev > 0 : time < 0 && prev >= 0 && !first;
    if (suppressEvents) return;
    if (completes && !fire(_onComplete)) return;
    if (reverseCompletes) fire(_onReverseComplete);
}

std::shared_ptr<Tween> to(const Target& target, double duration, const Vars& vars) {
    auto t = Tween::create(target, duration, vars, Tween::Mode::To);
    if (!vars.startsPaused()) t->play();
    return t;
}

std::shared_ptr<Tween> from(const Target& target, double duration, const Vars& vars) {
    auto t = Tween::create(target, duration, vars, Tween::Mode::From);
    if (!vars.startsPaused()) t->play();
    return t;
}

std::shared_ptr<Tween> fromTo(const Target& target, double duration, const Vars& fromVars,
                              const Vars& toVars) {
    auto t = Tween::create(target, duration, toVars, Tween::Mode::FromTo, &fromVars);
    if (!toVars.startsPaused()) t->play();
    return t;
}

namespace {
template <class A>
std::shared_ptr<A> tied(Scope& scope, std::shared_ptr<A> animation) {
    killWith(scope, animation);
    return animation;
}
}  // namespace

std::shared_ptr<Tween> to(Scope& scope, const Target& target, double duration, const Vars& vars) {
    return tied(scope, to(target, duration, vars));
}

std::shared_ptr<Tween> from(Scope& scope, const Target& target, double duration, const Vars& vars) {
    return tied(scope, from(target, duration, vars));
}

std::shared_ptr<Tween> fromTo(Scope& scope, const Target& target, double duration,
                              const Vars& fromVars, const Vars& toVars) {
    return tied(scope, fromTo(target, duration, fromVars, toVars));
}

void set(const Target& target, const Vars& vars) {
    // At length 0, time 0 already means ratio 1, so rendering there writes the end values without
    // playing the tween.
    auto t = Tween::create(target, 0, vars, Tween::Mode::To);
    t->seek(0, false);
}

namespace {

// A call after some seconds: an animation that only completes.
class DelayedCall : public Animation {
public:
    DelayedCall(double seconds, Callback fn, const void* owner) : _seconds(std::max(0.0, seconds)) {
        _onComplete = std::move(fn);
        if (auto engine = _engine.lock()) engine->registerCall(this, owner);
    }
    ~DelayedCall() override {
        if (auto engine = _engine.lock()) engine->unregisterCall(this);
    }
    double duration() const override { return _seconds; }

protected:
    void render(double time, bool suppressEvents) override {
        if (_killed) return;
        auto self = shared_from_this();
        double prev = _time;
        bool first = !_rendered;
        _time = time;
        _rendered = true;
        // The same crossing rule as a tween's completion: with 0.5 seconds, a step from 0.48 to
        // 0.52 fires. Moving back below 0.5 arms it again.
        bool crossed =
            time >= _seconds && (first || prev < _seconds || (_seconds == 0 && prev < 0));
        if (crossed && !suppressEvents) fire(_onComplete);
    }

private:
    double _seconds;
};

}  // namespace

std::shared_ptr<Animation> makeDelayedCall(double seconds, Animation::Callback fn,
                                           const void* owner) {
    return std::make_shared<DelayedCall>(seconds, std::move(fn), owner);
}

std::shared_ptr<Animation> delayedCall(double seconds, Animation::Callback fn, const void* owner) {
    auto call = makeDelayedCall(seconds, std::move(fn), owner);
    call->play();
    return call;
}

std::shared_ptr<Animation> delayedCallFrames(int frames, Animation::Callback fn,
                                             const void* owner) {
    // Counts of 0 or less become 1, the next frame. The call goes to addFrameCall() rather than
    // play(), as it counts frames and not seconds.
    auto call = std::make_shared<FrameCall>(std::max(1, frames), std::move(fn), owner);
    Engine::instance().addFrameCall(call);
    return call;
}

std::shared_ptr<Animation> delayedCall(Scope& scope, double seconds, Animation::Callback fn) {
    return tied(scope, delayedCall(seconds, std::move(fn)));
}

std::shared_ptr<Animation> delayedCallFrames(Scope& scope, int frames, Animation::Callback fn) {
    return tied(scope, delayedCallFrames(frames, std::move(fn)));
}

void killTweensOf(const void* targetKey) {
    // The list holds shared pointers, so each tween outlives its own kill() and the engine's
    // registry is not being walked meanwhile.
    for (auto& t : tweensOf(targetKey)) t->kill();
}

void killTweensOf(const void* targetKey, const std::vector<QString>& channels) {
    for (auto& t : tweensOf(targetKey)) t->dropChannels(channels);
}

void killDelayedCallsTo(const void* owner) {
    // Calls made with a null owner are registered under null, so passing null on would kill all of
    // those.
    if (owner) Engine::instance().killCallsOf(owner);
}

bool isTweening(const void* targetKey) {
    auto all = tweensOf(targetKey);
    return std::any_of(all.begin(), all.end(), [](const auto& t) { return t->isActive(); });
}

std::vector<std::shared_ptr<Tween>> tweensOf(const void* targetKey) {
    std::vector<std::shared_ptr<Tween>> out;
    // A failed lock can mean that the tween is being destroyed and has not left the registry yet,
    // so it is passed over. The cast holds because registerTween() takes only Tween pointers.
    for (Tween* t : Engine::instance().tweensOf(targetKey))
        if (auto held = t->weak_from_this().lock(); held && !t->isKilled())
            out.push_back(std::static_pointer_cast<Tween>(held));
    return out;
}

}  // namespace platform::tween

#include "platform/tween/Tween.h"

#include "platform/runtime/Log.h"
#include "platform/tween/Engine.h"

#include <algorithm>
#include <set>

namespace platform::tween {

Vars::Vars(std::initializer_list<std::pair<QString, double>> values) {
    for (const auto& [name, value] : values) set(name, value);
}

Vars& Vars::set(const QString& name, double value) {
    for (auto& entry : values_) {
        if (entry.first == name) {
            entry.second = value;
            return *this;
        }
    }
    values_.emplace_back(name, value);
    return *this;
}
Vars& Vars::tint(QRgb colour) {
    return set(QStringLiteral("tint"), double(colour & 0xFFFFFF));
}
Vars& Vars::tintNone() {
    return set(QStringLiteral("tint"), kTintNone);
}
Vars& Vars::delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}
Vars& Vars::ease(Ease e) {
    ease_ = e ? e : ease::linear;
    return *this;
}
Vars& Vars::onStart(Animation::Callback fn) {
    onStart_ = std::move(fn);
    return *this;
}
Vars& Vars::onUpdate(Animation::Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Vars& Vars::onComplete(Animation::Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}
Vars& Vars::onReverseComplete(Animation::Callback fn) {
    onReverseComplete_ = std::move(fn);
    return *this;
}
Vars& Vars::immediateRender(bool on) {
    immediateRender_ = on;
    return *this;
}
Vars& Vars::paused(bool on) {
    paused_ = on;
    return *this;
}

std::optional<double> Vars::value(const QString& name) const {
    for (const auto& [n, v] : values_)
        if (n == name) return v;
    return std::nullopt;
}

Tween::Tween(const Target& target, double duration, Ease ease)
    : target_(target), duration_(std::max(0.0, duration)), ease_(ease ? ease : ease::linear) {
    if (auto engine = engine_.lock()) engine->registerTween(this);
}

Tween::~Tween() {
    if (auto engine = engine_.lock()) engine->unregisterTween(this);
}

std::shared_ptr<Tween> Tween::create(const Target& target, double duration, const Vars& vars,
                                     Mode mode, const Vars* fromVars) {
    auto tween = std::make_shared<Tween>(target, duration, vars.ease_);
    std::vector<QString> names;
    for (const auto& [name, value] : vars.values_) names.push_back(name);
    if (fromVars)
        for (const auto& [name, value] : fromVars->values_)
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
            tween->tracks_.push_back(std::move(track));
        else
            debugLine(QStringLiteral("*** tween: the target has no property ") + name);
    }
    tween->delay_ = vars.delay_;
    tween->time_ = -vars.delay_;
    tween->onStart_ = vars.onStart_;
    tween->onUpdate_ = vars.onUpdate_;
    tween->onComplete_ = vars.onComplete_;
    tween->onReverseComplete_ = vars.onReverseComplete_;
    bool immediate = vars.immediateRender_.value_or(mode != Mode::To);
    if (immediate && mode != Mode::To) {
        // Show the start values at once, also while the delay runs.
        tween->initialise();
        for (auto& track : tween->tracks_) track->render(tween->ease_(0));
    }
    return tween;
}

std::shared_ptr<Tween> Tween::withTracks(const Target& target, double duration,
                                         std::vector<std::unique_ptr<Track>> tracks, Ease ease) {
    auto tween = std::make_shared<Tween>(target, duration, ease);
    tween->tracks_ = std::move(tracks);
    return tween;
}

bool Tween::tweens(const QString& channel) const {
    return std::any_of(tracks_.begin(), tracks_.end(),
                       [&](const auto& t) { return t->channel() == channel; });
}

std::vector<QString> Tween::channels() const {
    std::vector<QString> out;
    for (const auto& t : tracks_) out.push_back(t->channel());
    return out;
}

void Tween::kill() {
    Animation::kill();
    tracks_.clear();
}

void Tween::dropChannels(const std::vector<QString>& channels) {
    std::erase_if(tracks_, [&](const auto& t) {
        return std::find(channels.begin(), channels.end(), t->channel()) != channels.end();
    });
    if (tracks_.empty()) kill();
}

void Tween::initialise() {
    initialised_ = true;
    for (auto& track : tracks_) track->begin();
    if (auto engine = engine_.lock()) engine->replaceChannels(*this);
}

void Tween::render(double time, bool suppressEvents) {
    if (killed_) return;
    auto self = shared_from_this();
    if (!target_.alive()) {
        kill();
        return;
    }
    double prev = time_;
    bool first = !rendered_;
    time_ = time;
    rendered_ = true;
    if (time < 0 && !initialised_) return;  // waiting for its start
    if (!initialised_) {
        initialise();
        if (killed_ || (!suppressEvents && !fire(onStart_))) return;
    }
    double ratio;
    if (duration_ > 0)
        ratio = ease_(std::clamp(time / duration_, 0.0, 1.0));
    else
        ratio = time >= 0 ? 1 : 0;
    for (auto& track : tracks_) track->render(ratio);
    if (!suppressEvents && !fire(onUpdate_)) return;
    bool completes =
        time >= duration_ && (first || prev < duration_ || (duration_ == 0 && prev < 0));
    bool reverseCompletes = duration_ > 0 ? time <= 0 && prev > 0 : time < 0 && prev >= 0 && !first;
    if (suppressEvents) return;
    if (completes && !fire(onComplete_)) return;
    if (reverseCompletes) fire(onReverseComplete_);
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
    auto t = Tween::create(target, 0, vars, Tween::Mode::To);
    t->seek(0, false);
}

namespace {

// A call after some seconds: an animation that only completes.
class DelayedCall : public Animation {
public:
    DelayedCall(double seconds, Callback fn, const void* owner) : seconds_(std::max(0.0, seconds)) {
        onComplete_ = std::move(fn);
        if (auto engine = engine_.lock()) engine->registerCall(this, owner);
    }
    ~DelayedCall() override {
        if (auto engine = engine_.lock()) engine->unregisterCall(this);
    }
    double duration() const override { return seconds_; }

protected:
    void render(double time, bool suppressEvents) override {
        if (killed_) return;
        auto self = shared_from_this();
        double prev = time_;
        bool first = !rendered_;
        time_ = time;
        rendered_ = true;
        bool crossed =
            time >= seconds_ && (first || prev < seconds_ || (seconds_ == 0 && prev < 0));
        if (crossed && !suppressEvents) fire(onComplete_);
    }

private:
    double seconds_;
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
    for (auto& t : tweensOf(targetKey)) t->kill();
}

void killTweensOf(const void* targetKey, const std::vector<QString>& channels) {
    for (auto& t : tweensOf(targetKey)) t->dropChannels(channels);
}

void killDelayedCallsTo(const void* owner) {
    if (owner) Engine::instance().killCallsOf(owner);
}

bool isTweening(const void* targetKey) {
    auto all = tweensOf(targetKey);
    return std::any_of(all.begin(), all.end(), [](const auto& t) { return t->isActive(); });
}

std::vector<std::shared_ptr<Tween>> tweensOf(const void* targetKey) {
    std::vector<std::shared_ptr<Tween>> out;
    for (Tween* t : Engine::instance().tweensOf(targetKey))
        if (auto held = t->weak_from_this().lock(); held && !t->isKilled())
            out.push_back(std::static_pointer_cast<Tween>(held));
    return out;
}

}  // namespace platform::tween

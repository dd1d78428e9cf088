#include "platform/tween/Throw.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform::tween {

namespace {

// Moves one property from its start, leaving at the start velocity, to its end at
// rest. When the velocity points towards the end the path follows the throw's
// ease; otherwise (at rest, or thrown away from the end) it is a cubic that goes
// on past the start, turns and settles on the end.
class ThrowTrack : public Track {
public:
    // `room`: how far past its start it may go when thrown away from its end.
    ThrowTrack(std::unique_ptr<Track> writer, QString channel, double start, double end,
               double velocity, Ease ease, double room)
        : Track(writer->name()),
          _writer(std::move(writer)),
          _channel(std::move(channel)),
          _start(start),
          _end(end),
          _velocity(velocity),
          _ease(ease),
          _room(room) {
        double delta = _end - _start;
        _followsEase = _velocity != 0 && delta * _velocity > 0;
    }
    // The cubic's furthest point past the start is |v| d 4/27: over a longer
    // duration (another property's) it leaves slower to stay within its room.
    void setDuration(double seconds) {
        _duration = seconds;
        const double furthest = std::abs(_velocity) * seconds * 4 / 27;
        if (!_followsEase && furthest > _room) _velocity *= _room / furthest;
    }
    QString channel() const override { return _channel; }
    void begin() override { _writer->begin(); }
    void render(double u) override {
        double delta = _end - _start;
        double value;
        if (u >= 1)
            value = _end;
        else if (_followsEase)
            value = _start + delta * _ease(u);
        else
            value = _start + delta * (3 * u * u - 2 * u * u * u) +
                    _velocity * _duration * u * (1 - u) * (1 - u);
        _writer->render(value);  // the writer runs from 0 to 1, so it writes value itself
    }

private:
    std::unique_ptr<Track> _writer;
    QString _channel;
    double _start, _end, _velocity;
    Ease _ease;
    double _room;
    double _duration = 0;
    bool _followsEase = false;
};

double nearest(const std::vector<double>& values, double to) {
    double best = values.front();
    for (double v : values)
        if (std::abs(v - to) < std::abs(best - to)) best = v;
    return best;
}

}  // namespace

double naturalEnd(double start, double velocity, double resistance, Ease ease) {
    double r = std::max(resistance, 1e-6);
    return start + velocity * std::abs(velocity) / (r * initialSlope(ease));
}

double overshootDistance(double resistance, double overshootTolerance) {
    const double t = std::max(0.0, overshootTolerance);
    return std::max(resistance, 1e-6) * t * t / 2;
}

std::shared_ptr<Tween> throwProps(const Target& target, const ThrowVars& vars) {
    Ease ease = vars.ease ? vars.ease : ease::strongOut;
    double k = initialSlope(ease);
    double minD = std::max(0.0, vars.minDuration);
    double maxD = std::max(minD, vars.maxDuration);
    std::vector<std::unique_ptr<Track>> tracks;
    std::vector<ThrowTrack*> throwTracks;
    double duration = 0;
    for (const ThrowProperty& p : vars.properties) {
        auto writer = target.track(p.name, Ends{0.0, 1.0});
        std::optional<double> now = writer ? writer->read() : std::nullopt;
        if (!writer || !now) {
            debugLine(u"*** tween: the target has no property "_s + p.name);
            continue;
        }
        QString channel = writer->channel();
        double start = *now;
        double r = std::max(p.resistance, 1e-6);
        double end = naturalEnd(start, p.velocity, r, ease);
        if (!p.ends.empty()) {
            end = nearest(p.ends, end);
        } else {
            // With crossed limits the upper one wins.
            if (p.min) end = std::max(end, *p.min);
            if (p.max) end = std::min(end, *p.max);
        }
        const double delta = std::abs(end - start);
        const bool followsEase = p.velocity != 0 && (end - start) * p.velocity > 0;
        double velocity = p.velocity;
        double room = 0;
        double d;
        if (followsEase) {
            // Leave at the start velocity: the ease's slope k covers delta in d.
            d = std::clamp(k * delta / std::abs(velocity), minD, maxD);
        } else {
            // Thrown away from its end it goes on, turns and comes back. A
            // throw too fast for the overshoot allowance leaves slower and
            // turns sooner: it never goes further than the allowance past its
            // end (nor further out than it started).
            const double tolerance = std::max(0.0, vars.overshootTolerance);
            const auto durationAt = [&](double v) {
                if (delta == 0 && v == 0) return 0.0;
                return std::clamp(std::abs(v) / r + std::sqrt(2 * delta / r), minD,
                                  maxD + (v != 0 ? tolerance : 0));
            };
            room = std::max(0.0, overshootDistance(r, tolerance) - delta);
            d = durationAt(velocity);
            const double furthest = std::abs(velocity) * d * 4 / 27;
            if (furthest > room) {
                velocity *= room / furthest;
                d = durationAt(velocity);
            }
        }
        auto track = std::make_unique<ThrowTrack>(std::move(writer), channel, start, end, velocity,
                                                  ease, room);
        duration = std::max(duration, d);
        throwTracks.push_back(track.get());
        tracks.push_back(std::move(track));
    }
    for (ThrowTrack* t : throwTracks) t->setDuration(duration);
    auto tween = Tween::withTracks(target, duration, std::move(tracks), ease::linear);
    tween->setOnUpdate(vars.onUpdate);
    tween->setOnComplete(vars.onComplete);
    tween->play();
    return tween;
}

std::shared_ptr<Tween> throwProps(Scope& scope, const Target& target, const ThrowVars& vars) {
    auto tween = throwProps(target, vars);
    killWith(scope, tween);
    return tween;
}

}  // namespace platform::tween

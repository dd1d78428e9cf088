#pragma once

#include "platform/tween/Tween.h"

#include <optional>
#include <vector>

namespace platform::tween {

// One property of an inertia throw: its start velocity (units per second), the
// resistance that slows it (units per second per second), and where it may come
// to rest: on the nearest of `ends` to its natural end, or, without ends, at its
// natural end clamped to [min, max].
struct ThrowProperty {
    QString name;
    double velocity = 0;
    double resistance = 100;
    std::vector<double> ends{};
    std::optional<double> min{};
    std::optional<double> max{};
};

struct ThrowVars {
    std::vector<ThrowProperty> properties;
    double maxDuration = 10;
    double minDuration = 0.2;
    // Seconds beyond maxDuration that a throw may take when it must first go on
    // past its end and come back (thrown away from where it has to rest). It
    // also bounds how far it goes past its end: see overshootDistance.
    double overshootTolerance = 1;
    Ease ease = ease::strongOut;
    Animation::Callback onUpdate;
    Animation::Callback onComplete;
};

// Where one property would come to rest by resistance alone, with the given ease.
double naturalEnd(double start, double velocity, double resistance, Ease ease = ease::strongOut);

// How far past its end a throw may go before it turns: as far as the
// resistance would carry it in the overshoot tolerance (r t² / 2). A faster
// throw away from its end leaves slower than its velocity so as to stay within.
double overshootDistance(double resistance, double overshootTolerance);

// Plays the throw at once. The tween leaves the property moving at the start
// velocity (slower only as overshootDistance asks) and ends on its end value at
// rest.
std::shared_ptr<Tween> throwProps(const Target& target, const ThrowVars& vars);
// The same, tied to an owner's scope: killed when the scope goes.
std::shared_ptr<Tween> throwProps(Scope& scope, const Target& target, const ThrowVars& vars);

}  // namespace platform::tween

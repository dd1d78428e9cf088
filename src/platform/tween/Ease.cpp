#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform::tween {

namespace ease {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
// Elastic swing: amplitude 1, period 0.3 of the tween (0.45 for in-out, whose
// halves are twice as fast).
constexpr double kPeriod = 0.3;
constexpr double kPeriodInOut = 0.45;

double elasticTail(double t, double period) {
    // Decaying sine that reaches its first zero a quarter period after t = 0.
    return std::pow(2.0, -10.0 * t) * std::sin((t - period / 4) * kTwoPi / period);
}
}  // namespace

double linear(double t) {
    return t;
}

double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return 1 - (1 - t) * (1 - t);
}
double quadInOut(double t) {
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

double strongIn(double t) {
    return std::pow(t, 5);
}
double strongOut(double t) {
    return 1 - std::pow(1 - t, 5);
}
double strongInOut(double t) {
    return t < 0.5 ? 16 * std::pow(t, 5) : 1 - 16 * std::pow(1 - t, 5);
}

double elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return elasticTail(t, kPeriod) + 1;
}
double elasticIn(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -elasticTail(1 - t, kPeriod);
}
double elasticInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double u = 2 * t;
    if (u < 1) return -0.5 * elasticTail(1 - u, kPeriodInOut);
    return 0.5 * elasticTail(u - 1, kPeriodInOut) + 1;
}

double bounceOut(double t) {
    // Four parabolic hops of shrinking height; the first reaches 1 at t = 1/2.75.
    constexpr double k = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}
double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double bounceInOut(double t) {
    return t < 0.5 ? 0.5 * bounceIn(2 * t) : 0.5 * bounceOut(2 * t - 1) + 0.5;
}

}  // namespace ease

double initialSlope(Ease e) {
    constexpr double h = 1e-6;
    double slope = (e(h) - e(0)) / h;
    return slope > 1e-3 ? slope : 1.0;
}

}  // namespace platform::tween

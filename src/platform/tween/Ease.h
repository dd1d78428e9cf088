#pragma once

namespace platform::tween {

// An easing maps the share of a tween's time that has passed (0..1) to the share
// of the way covered; 0 maps to 0 and 1 to 1, elastic ones overshoot in between.
using Ease = double (*)(double);

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
// "Strong": the fifth power.
double strongIn(double t);
double strongOut(double t);
double strongInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
}  // namespace ease

// The slope of an easing at its start, measured; the throw uses it to start a
// tween at a given speed.
double initialSlope(Ease e);

}  // namespace platform::tween

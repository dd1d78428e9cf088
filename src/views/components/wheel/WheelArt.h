#pragma once

#include <QPointF>

namespace views {

// The geometry the wheel's drawn symbols (assets/library/wheel) are made to.
// Arms are drawn pointing left from the turning point (their origin); angles are
// degrees, positive clockwise on screen, 0 pointing left.
namespace WheelArt {

// The angle between two action arms, and between two language arms.
constexpr double ARM_SPREAD = 15;
constexpr double LANGUAGE_SPREAD = 30;

// The point at radius r and angle a about the origin.
QPointF polar(double r, double degrees);

}  // namespace WheelArt

}  // namespace views

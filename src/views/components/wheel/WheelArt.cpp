#include "views/components/wheel/WheelArt.h"

#include <cmath>
#include <numbers>

namespace views {

namespace WheelArt {

QPointF polar(double r, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    // 0 points left; positive turns clockwise on screen (towards the top first).
    return {-r * std::cos(a), -r * std::sin(a)};
}

}  // namespace WheelArt

}  // namespace views

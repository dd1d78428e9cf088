#pragma once

#include <QTransform>

#include <cmath>

namespace platform::placement {

// How two placements of the same content on the device differ, which decides
// whether pixels drawn for one can be reused for the other.

// The same scale, turn and shear; only the offset may differ.
inline bool sameLinear(const QTransform& a, const QTransform& b) {
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22() &&
           a.type() <= QTransform::TxShear && b.type() <= QTransform::TxShear;
}

inline bool whole(double v) {
    return std::abs(v - std::round(v)) < 1e-6;
}

// Moved by whole device pixels only: pixels drawn for one are exact for the other.
inline bool wholeShift(const QTransform& a, const QTransform& b) {
    return sameLinear(a, b) && whole(a.dx() - b.dx()) && whole(a.dy() - b.dy());
}

}  // namespace platform::placement

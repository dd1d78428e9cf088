/*
 * Builds, chains and applies colour transforms, channel by channel. Both tint and concat yield
 * plain multipliers and offsets, which apply then runs on one pixel.
 */
#include "platform/display/Effects.h"

#include <algorithm>
#include <cmath>

namespace platform {

ColorTransform ColorTransform::tint(std::uint32_t rgb, double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    ColorTransform ct;
    // Blends towards the colour: amount 0.25 and a target of 200 turn 100 into 75 + 50 = 125.
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - amount;
    ct.redOffset = ((rgb >> 16) & 0xFF) * amount;
    ct.greenOffset = ((rgb >> 8) & 0xFF) * amount;
    ct.blueOffset = (rgb & 0xFF) * amount;
    return ct;
}

ColorTransform ColorTransform::concat(const ColorTransform& inner) const {
    ColorTransform out;
    out.redMultiplier = redMultiplier * inner.redMultiplier;
    out.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    out.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    out.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    // The inner offset is scaled as well: 0.5 and 10 applied after 2 and 20 give multiplier 1,
    // offset 20.
    out.redOffset = inner.redOffset * redMultiplier + redOffset;
    out.greenOffset = inner.greenOffset * greenMultiplier + greenOffset;
    out.blueOffset = inner.blueOffset * blueMultiplier + blueOffset;
    out.alphaOffset = inner.alphaOffset * alphaMultiplier + alphaOffset;
    return out;
}

QRgb ColorTransform::apply(QRgb c) const {
    auto ch = [](int v, double m, double o) {
        // Only the final value is clamped, so a concat can keep range that two separate calls
        // would cut off.
        return std::clamp(int(std::lround(v * m + o)), 0, 255);
    };
    return qRgba(ch(qRed(c), redMultiplier, redOffset), ch(qGreen(c), greenMultiplier, greenOffset),
                 ch(qBlue(c), blueMultiplier, blueOffset),
                 ch(qAlpha(c), alphaMultiplier, alphaOffset));
}

}  // namespace platform

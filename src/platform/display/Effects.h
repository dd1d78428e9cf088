#pragma once

#include <QColor>
#include <QRgb>

#include <cstdint>

namespace platform {

// Multiplies and offsets each channel: out = in * multiplier + offset (offsets in 0..255).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               alphaMultiplier == 1 && redOffset == 0 && greenOffset == 0 && blueOffset == 0 &&
               alphaOffset == 0;
    }
    // Every pixel becomes `rgb` (0xRRGGBB) by `amount` (0: unchanged, 1: solid colour).
    static ColorTransform tint(std::uint32_t rgb, double amount = 1.0);
    // Sets the transform so that every colour becomes `rgb`, alpha kept.
    void setColor(std::uint32_t rgb) { *this = tint(rgb, 1.0); }
    // This transform applied after `inner`.
    ColorTransform concat(const ColorTransform& inner) const;
    QRgb apply(QRgb unpremultiplied) const;
    bool operator==(const ColorTransform&) const = default;
};

// A shadow of the object's shape, offset by distance at angle (degrees), blurred.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;
    bool operator==(const DropShadowFilter&) const = default;
};

}  // namespace platform

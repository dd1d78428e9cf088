#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <QString>

#include <cstdint>
#include <memory>

class FoodInfoEnum;

// The drawn parts of the order menu's tiles and of the product detail, made in
// code with the names their classes look up.
namespace OrderArt {

constexpr double CORNER = 12;  // the kiosk's one radius (Art::RADIUS)
constexpr std::uint32_t TEXT_NORMAL = 0x999999;
constexpr std::uint32_t TEXT_SELECTED = 0xFFFFFF;
constexpr std::uint32_t TILE_NORMAL = 0x000000;
constexpr std::uint32_t TILE_SELECTED = 0x333333;

// A filled rounded box, drawn white so that a tint gives its colour.
std::shared_ptr<platform::Sprite> box(const QString& name, double w, double h,
                                      std::uint32_t color = 0xFFFFFF, double corner = CORNER);
// A one-line or word-wrapped text field in white that takes no taps.
std::shared_ptr<platform::TextField> text(
    const QString& name, const QString& font, double size, double x, double y, double w, double h,
    platform::TextFormatAlign align = platform::TextFormatAlign::Left);
// The drawn marks of the library: "not available", a food type's outline icon
// (for a tile that is not selected) and the promotion mark (frame 1 a running
// promotion, frame 2 a coming one).
std::shared_ptr<platform::MovieClip> unavailableIcon();
std::shared_ptr<platform::MovieClip> offIcon(const FoodInfoEnum& food);
std::shared_ptr<platform::MovieClip> promotionIcon(int frame = 1);

}  // namespace OrderArt

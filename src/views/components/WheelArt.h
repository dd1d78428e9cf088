#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <memory>

// The drawn parts of the wheel menu, made in code with the names their classes
// look up. Arms are drawn pointing left from the turning point (their origin);
// angles are degrees, positive clockwise on screen, 0 pointing left.
namespace WheelArt {

constexpr std::uint32_t PANEL = 0x1E1E1E;
constexpr std::uint32_t PANEL_INNER = 0x2A2A2A;
constexpr std::uint32_t LINE = 0x3C3C3C;
constexpr std::uint32_t HINT_TEXT = 0xCCCCCC;

// The action arms' ring; the mask's last size reveals it whole.
constexpr double ARM_INNER = 352;
constexpr double ARM_OUTER = 686;
constexpr double ARM_SPREAD = 15;
// The language arms' ring, inside the mask's middle size.
constexpr double LANGUAGE_INNER = 56;
constexpr double LANGUAGE_OUTER = 336;
constexpr double LANGUAGE_SPREAD = 30;
// The round buttons at the turning point.
constexpr double KNOB_RADIUS = 36;

// The point at radius r and angle a about the origin.
QPointF polar(double r, double degrees);
// The ring sector between two radii, from angle `from` to angle `to`.
QPainterPath sector(double inner, double outer, double from, double to);
// The straight line along angle a from radius `inner` to `outer`, as a thin filled strip.
QPainterPath ray(double inner, double outer, double degrees, double thickness = 1.5);

// A shape of one filled path.
std::shared_ptr<platform::Shape> filled(const QString& name, const QPainterPath& path,
                                        std::uint32_t color, double alpha = 1);
// A one-line caption in white that takes no taps.
std::shared_ptr<platform::TextField> caption(const QString& name, const QString& font, double size,
                                             std::uint32_t color = 0xFFFFFF);

// A shopping bag and a head-and-shoulders figure, about 30 px, drawn white for their
// tint, centred on their origin.
std::shared_ptr<platform::Shape> shopIcon();
std::shared_ptr<platform::Shape> accountIcon();
// A bell that hangs from its origin (its turning point), about 26 x 30 px, white.
std::shared_ptr<platform::Shape> bell();
// The accent disc with a cross (close) or three bars (menu), centred on the origin.
std::shared_ptr<platform::Shape> knob(const QString& name, bool cross);

}  // namespace WheelArt

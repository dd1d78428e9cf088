/*
 * Draws the wheel menu's parts as vector paths and wraps them in named shapes or text fields. The
 * geometry rests on polar(), which sector() and ray() use for their corners, while filled() turns
 * a finished path into a shape. The icons are combined from simple outlines by union, subtraction
 * and intersection before they are filled, so each is a single path of one colour. The knob needs
 * two colours and therefore fills its own shape twice.
 */
#include "views/components/WheelArt.h"

#include "core/ConfigManager.h"

#include <cmath>
#include <numbers>

namespace WheelArt {

QPointF polar(double r, double degrees) {
    // Both coordinates are negated because screen y grows downwards: at radius 10, 0 degrees gives
    // (-10, 0) and 90 degrees gives (0, -10), straight up.
    const double a = degrees * std::numbers::pi / 180;
    // 0 points left; positive turns clockwise on screen (towards the top first).
    return {-r * std::cos(a), -r * std::sin(a)};
}

QPainterPath sector(double inner, double outer, double from, double to) {
    // Enough points that the outer edge stays round at full size.
    const int steps = std::max(8, int(std::abs(to - from) * 2));
    QPainterPath path;
    path.moveTo(polar(inner, from));
    for (int i = 0; i <= steps; ++i) path.lineTo(polar(outer, from + (to - from) * i / steps));
    // The inner edge runs back from the end angle to the start. Going forwards again would make
    // the outline cross itself.
    for (int i = steps; i >= 0; --i) path.lineTo(polar(inner, from + (to - from) * i / steps));
    path.closeSubpath();
    return path;
}

QPainterPath ray(double inner, double outer, double degrees, double thickness) {
    const double half = thickness / 2;
    const QPointF a = polar(inner, degrees), b = polar(outer, degrees);
    // A vector at right angles to the ray, half the thickness long. Adding and subtracting it at
    // both ends gives the strip's four corners, so a thickness of 1.5 reaches 0.75 to each side.
    const QPointF side = polar(half, degrees + 90) - QPointF(0, 0);
    QPainterPath path;
    path.moveTo(a + side);
    path.lineTo(b + side);
    path.lineTo(b - side);
    path.lineTo(a - side);
    path.closeSubpath();
    return path;
}

std::shared_ptr<platform::Shape> filled(const QString& name, const QPainterPath& path,
                                        std::uint32_t color, double alpha) {
    auto shape = std::make_shared<platform::Shape>();
    shape->setName(name);
    shape->graphics().beginFill(color, alpha);
    shape->graphics().drawPath(path);
    shape->graphics().endFill();
    return shape;
}

std::shared_ptr<platform::TextField> caption(const QString& name, const QString& font, double size,
                                             std::uint32_t color) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(name);
    field->setDefaultTextFormat(platform::TextFormat(font, size, color));
    // With automatic size the field grows from its left edge to fit the text, so callers need not
    // set a width.
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    return field;
}

std::shared_ptr<platform::Shape> shopIcon() {
    QPainterPath bag;
    bag.addRoundedRect(QRectF(-13, -7, 26, 22), 3, 3);
    // The handle: an arch cut out of a ring above the bag.
    QPainterPath handle;
    handle.addEllipse(QPointF(0, -7), 8, 8);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, -7), 5, 5);
    QPainterPath upper;
    upper.addRect(QRectF(-9, -16, 18, 9));
    // Taking radius 5 from radius 8 leaves a ring 3 wide. The rectangle ends at y -7, so only the
    // ring's upper half remains and its feet meet the top edge of the bag.
    handle = handle.subtracted(hole).intersected(upper);
    QPainterPath slot;
    slot.addRoundedRect(QRectF(-7, -2, 14, 3), 1.5, 1.5);
    // The slot is cut out rather than painted, so whatever lies behind the icon shows through it.
    auto icon = filled(QStringLiteral("mcIconShop"), bag.united(handle).subtracted(slot), 0xFFFFFF);
    return icon;
}

std::shared_ptr<platform::Shape> accountIcon() {
    QPainterPath head;
    head.addEllipse(QPointF(0, -7), 7, 7);
    QPainterPath body;
    body.moveTo(-13, 15);
    // The shoulders peak at y 1 while the head ends at y 0, which leaves a thin gap between the
    // two.
    body.cubicTo(-13, 3, -6, 1, 0, 1);
    body.cubicTo(6, 1, 13, 3, 13, 15);
    body.closeSubpath();
    return filled(QStringLiteral("mcIconAccount"), head.united(body), 0xFFFFFF);
}

std::shared_ptr<platform::Shape> bell() {
    QPainterPath path;
    // Hanger ring, dome, flared rim, then the clapper below the rim.
    path.addEllipse(QPointF(0, 2), 2.5, 2.5);
    QPainterPath dome;
    dome.moveTo(-2, 4);
    dome.cubicTo(-9, 5, -10, 11, -10, 17);
    dome.cubicTo(-10, 21, -12, 23, -14, 25);
    dome.lineTo(14, 25);
    dome.cubicTo(12, 23, 10, 21, 10, 17);
    dome.cubicTo(10, 11, 9, 5, 2, 4);
    dome.closeSubpath();
    QPainterPath clapper;
    clapper.addEllipse(QPointF(0, 28), 3.5, 3.5);
    auto shape = filled(QStringLiteral("mcBell"), path.united(dome).united(clapper), 0xFFFFFF);
    return shape;
}

std::shared_ptr<platform::Shape> knob(const QString& name, bool cross) {
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), KNOB_RADIUS, KNOB_RADIUS);
    QPainterPath mark;
    if (cross) {
        QTransform turn;
        turn.rotate(45);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(-15, -2.5, 30, 5), 2.5, 2.5);
        mark = turn.map(bar);
        // Rotation adds to what the transform already holds: the second bar lies at 45 + 90 = 135
        // degrees, square to the first.
        turn.rotate(90);
        mark = mark.united(turn.map(bar));
    } else {
        // The bars start at y -11, -2 and 7. Each is 4 high, which leaves gaps of 5 and centres
        // the group on the origin.
        for (int i = -1; i <= 1; ++i) mark.addRoundedRect(QRectF(-14, i * 9 - 2, 28, 4), 2, 2);
    }
    auto shape = std::make_shared<platform::Shape>();
    shape->setName(name);
    auto& g = shape->graphics();
    g.beginFill(ConfigManager::ACCENT_COLOR);
    g.drawPath(disc);
    g.endFill();
    // The mark is filled after the disc so that it lies on top in the panel colour.
    g.beginFill(PANEL);
    g.drawPath(mark);
    g.endFill();
    return shape;
}

}  // namespace WheelArt

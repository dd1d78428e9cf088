#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

class QPainter;

namespace platform {

enum class GradientType { Linear, Radial };

// Vector drawing of a Sprite or Shape: fills (solid or gradient), strokes, and
// shapes and paths drawn in the owner's space. Commands accumulate until clear().
class Graphics {
public:
    explicit Graphics(std::function<void()> changed = {}) : _changed(std::move(changed)) {}

    void clear();

    // Colours are 0xRRGGBB.
    void beginFill(std::uint32_t color, double alpha = 1.0);
    // Gradient in the box -819.2..819.2 mapped by `matrix` (see createGradientBox);
    // ratios 0..255 place the colours along it.
    void beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<int>& ratios,
                           const QTransform& matrix = {}, double focalPointRatio = 0);
    void endFill();
    // Thickness NaN (the default) switches strokes off.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(),
                   std::uint32_t color = 0, double alpha = 1.0, Qt::PenCapStyle caps = Qt::RoundCap,
                   Qt::PenJoinStyle joints = Qt::RoundJoin);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // Quadratic curve through control (cx, cy) to anchor (ax, ay).
    void curveTo(double cx, double cy, double ax, double ay);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);

    void drawRect(double x, double y, double w, double h);
    // Corners of ellipseWidth by ellipseHeight (NaN: the same as the width).
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    // The ellipse inside the rectangle x, y, w, h.
    void drawEllipse(double x, double y, double w, double h);
    // Any path in the owner's space (added like the shapes above).
    void drawPath(const QPainterPath& path);

    // The matrix that maps the gradient box onto the rectangle tx, ty, w, h,
    // turned by rotation (radians) about its centre.
    static QTransform createGradientBox(double w, double h, double rotation = 0, double tx = 0,
                                        double ty = 0);

    bool empty() const;
    // Changes with every drawing command (for caches of the drawn pixels).
    std::uint64_t version() const { return _version; }
    QRectF bounds() const;
    // Whether the point lies on a fill or a stroke.
    bool hitTest(QPointF p) const;
    // The union of the filled areas (for masks).
    QPainterPath outline() const;
    // `clear`: the painter's device holds nothing but transparent pixels (a
    // copy being made), so a first solid fill can be written, not blended.
    void paint(QPainter& painter, bool clear = false) const;
    // Nothing but solid fills of upright rectangles: unturned and large, they
    // are filled faster than a copy of them is blended, so none is kept.
    bool onlyRectangles() const;
    // One upright rectangle filled with a solid colour: all of its bounds is
    // painted alike.
    bool oneSolidRectangle() const { return oneSolidColour().has_value(); }
    // That colour, when it is one such rectangle; none otherwise.
    std::optional<QColor> oneSolidColour() const;

private:
    struct Item {
        QPainterPath path;
        QBrush brush;  // Qt::NoBrush for a stroke
        QPen pen;      // Qt::NoPen for a fill
    };
    void flushFill();
    void flushStroke();
    void addShape(const QPainterPath& shape);
    void notify();

    std::function<void()> _changed;
    std::vector<Item> _items;
    // The fill being drawn, and where it goes in the paint order.
    bool _filling = false;
    QBrush _fillBrush;
    QPainterPath _fillPath;
    std::size_t _fillIndex = 0;
    // The current stroke.
    bool _stroking = false;
    QPen _pen;
    QPainterPath _strokePath;
    QPointF _pos;
    std::uint64_t _version = 0;
    mutable bool _boundsValid = false;
    mutable QRectF _bounds;
    mutable std::uint64_t _rectanglesVersion = ~std::uint64_t(0);
    mutable bool _rectangles = false;
};

}  // namespace platform

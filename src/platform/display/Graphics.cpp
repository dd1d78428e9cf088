/*
 * Records drawing commands as a list of filled and stroked items and replays them through a
 * QPainter. Line, curve and shape calls extend an open fill path, an open stroke path or both;
 * ending the fill or changing the line style turns open paths into items. Bounds, hit tests and
 * painting take in the items and the open paths alike, so a drawing need not be finished to be
 * shown. A version counter, raised as drawing goes on, tells when cached answers are stale.
 */
#include "platform/display/Graphics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>

namespace platform {

namespace {
QColor rgba(std::uint32_t rgb, double alpha) {
    // QColor ignores the alpha byte of a QRgb, so the opacity is set separately.
    QColor c(QRgb(rgb & 0xFFFFFF));
    c.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return c;
}
// The gradient box of the display platform: -819.2..819.2 on each axis.
constexpr double kBox = 819.2;
}  // namespace

void Graphics::clear() {
    _items.clear();
    // The line style is dropped too, so strokes need a new lineStyle() after a clear.
    _filling = _stroking = false;
    _fillPath = _strokePath = QPainterPath();
    _pen = QPen(Qt::NoPen);
    _pos = QPointF();
    notify();
}

void Graphics::notify() {
    // The caches are marked stale before the callback runs, so a callback that asks for the bounds
    // gets fresh ones.
    ++_version;
    _boundsValid = false;
    if (_changed) _changed();
}

void Graphics::flushFill() {
    if (_filling && !_fillPath.isEmpty()) {
        QPainterPath closed = _fillPath;
        // Closing adds a missing last edge: a rectangle made of a move and three lines gains the
        // fifth element that uprightRectangles() looks for. With the odd-even rule, a circle
        // inside a rectangle of the same fill becomes a hole.
        closed.closeSubpath();
        closed.setFillRule(Qt::OddEvenFill);
        // The fill goes in at the place noted when it began, beneath strokes stored since. If it
        // began at index 2 and two strokes followed, they move from 2 and 3 to 3 and 4.
        _items.insert(_items.begin() + std::min(_fillIndex, _items.size()),
                      Item{closed, _fillBrush, QPen(Qt::NoPen)});
    }
    _fillPath = QPainterPath();
    _filling = false;
}

void Graphics::flushStroke() {
    if (_stroking && !_strokePath.isEmpty()) _items.push_back(Item{_strokePath, Qt::NoBrush, _pen});
    _strokePath = QPainterPath();
    // The same pen carries on from the current position, so a line may continue across the flush.
    if (_stroking) _strokePath.moveTo(_pos);
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    endFill();
    _filling = true;
    _fillBrush = QBrush(rgba(color, alpha));
    // Read after endFill(), which may itself have added items.
    _fillIndex = _items.size();
    _fillPath = QPainterPath();
    _fillPath.moveTo(_pos);
}

void Graphics::beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<int>& ratios,
                                 const QTransform& matrix, double focalPointRatio) {
    endFill();
    QGradientStops stops;
    // The shortest list sets the number of stops, so lists of unequal length are not read past
    // their end.
    std::size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    for (std::size_t i = 0; i < n; ++i)
        stops.append({std::clamp(ratios[i], 0, 255) / 255.0, rgba(colors[i], alphas[i])});
    QBrush brush;
    if (type == GradientType::Linear) {
        QLinearGradient g(-kBox, 0, kBox, 0);
        g.setStops(stops);
        brush = QBrush(g);
    } else {
        // The focus lies on the x axis of the box: a ratio of 0.5 puts it at 409.6, halfway to the
        // edge.
        QRadialGradient g(QPointF(0, 0), kBox, QPointF(focalPointRatio * kBox, 0));
        g.setStops(stops);
        brush = QBrush(g);
    }
    brush.setTransform(matrix);
    _filling = true;
    _fillBrush = brush;
    _fillIndex = _items.size();
    _fillPath = QPainterPath();
    _fillPath.moveTo(_pos);
}

void Graphics::endFill() {
    if (!_filling) return;
    // The stroke becomes an item along with its fill; left open, it would end up above fills begun
    // later.
    flushStroke();
    flushFill();
    notify();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, Qt::PenCapStyle caps,
                         Qt::PenJoinStyle joints) {
    // Must come before the pen changes, so that lines already drawn keep their old style.
    flushStroke();
    if (std::isnan(thickness)) {
        _stroking = false;
        _strokePath = QPainterPath();
        return;
    }
    _stroking = true;
    // Thickness 0 is a hairline of one device pixel.
    _pen = QPen(rgba(color, alpha), std::max(0.0, thickness), Qt::SolidLine, caps, joints);
    if (thickness == 0) _pen.setCosmetic(true);
    _strokePath = QPainterPath();
    _strokePath.moveTo(_pos);
}

void Graphics::moveTo(double x, double y) {
    _pos = QPointF(x, y);
    if (_filling) _fillPath.moveTo(_pos);
    if (_stroking) _strokePath.moveTo(_pos);
}

void Graphics::lineTo(double x, double y) {
    _pos = QPointF(x, y);
    if (_filling) _fillPath.lineTo(_pos);
    if (_stroking) _strokePath.lineTo(_pos);
    notify();
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    _pos = QPointF(ax, ay);
    if (_filling) _fillPath.quadTo(cx, cy, ax, ay);
    if (_stroking) _strokePath.quadTo(cx, cy, ax, ay);
    notify();
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    _pos = QPointF(ax, ay);
    if (_filling) _fillPath.cubicTo(c1x, c1y, c2x, c2y, ax, ay);
    if (_stroking) _strokePath.cubicTo(c1x, c1y, c2x, c2y, ax, ay);
    notify();
}

// Leaves _pos untouched, unlike the line and curve calls.
void Graphics::addShape(const QPainterPath& shape) {
    if (_filling) _fillPath.addPath(shape);
    if (_stroking) _strokePath.addPath(shape);
    notify();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    QPainterPath p;
    p.addRect(x, y, w, h);
    addShape(p);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    QPainterPath p;
    // A radius is half the ellipse size, capped at half the side: an ellipse width of 40 on a
    // rectangle 30 wide gives 15.
    p.addRoundedRect(x, y, w, h, std::min(ellipseWidth / 2, std::abs(w) / 2),
                     std::min(ellipseHeight / 2, std::abs(h) / 2));
    addShape(p);
}

void Graphics::drawCircle(double x, double y, double radius) {
    QPainterPath p;
    p.addEllipse(QPointF(x, y), radius, radius);
    addShape(p);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    QPainterPath p;
    p.addEllipse(x, y, w, h);
    addShape(p);
}

void Graphics::drawPath(const QPainterPath& path) {
    addShape(path);
}

QTransform Graphics::createGradientBox(double w, double h, double rotation, double tx, double ty) {
    QTransform m;
    // Qt applies the last step first: a point is scaled, turned, then moved. With w 100 and tx 10,
    // the box edges at -819.2 and 819.2 scale to -50 and 50 and land at 10 and 110.
    m.translate(tx + w / 2, ty + h / 2);
    m.rotateRadians(rotation);
    m.scale(w / (2 * kBox), h / (2 * kBox));
    return m;
}

bool Graphics::empty() const {
    // A path with a single element holds just its starting move and draws nothing.
    return _items.empty() && (!_filling || _fillPath.elementCount() <= 1) &&
           (!_stroking || _strokePath.elementCount() <= 1);
}

namespace {
QRectF strokeBounds(const QPainterPath& path, const QPen& pen) {
    double half = pen.isCosmetic() ? 0.5 : pen.widthF() / 2;
    // Control points enclose a curve, though sometimes loosely. A pen 6 wide adds 3 on each side.
    return path.controlPointRect().adjusted(-half, -half, half, half);
}
}  // namespace

QRectF Graphics::bounds() const {
    if (_boundsValid) return _bounds;
    QRectF r;
    // The first rectangle replaces the null one, so the origin is not drawn into the result.
    auto add = [&](const QRectF& b) { r = r.isNull() ? b : r.united(b); };
    for (const auto& item : _items)
        add(item.pen.style() == Qt::NoPen ? item.path.boundingRect()
                                          : strokeBounds(item.path, item.pen));
    if (_filling && _fillPath.elementCount() > 1) add(_fillPath.boundingRect());
    if (_stroking && _strokePath.elementCount() > 1) add(strokeBounds(_strokePath, _pen));
    _bounds = r;
    _boundsValid = true;
    return r;
}

bool Graphics::hitTest(QPointF p) const {
    // A cheap rejection before the costlier path tests.
    if (!bounds().contains(p)) return false;
    auto hitItem = [&](const QPainterPath& path, const QPen& pen) {
        if (pen.style() == Qt::NoPen) return path.contains(p);
        QPainterPathStroker stroker;
        // Thin strokes are widened to one unit, so a hairline can still be hit.
        stroker.setWidth(std::max(1.0, pen.widthF()));
        stroker.setCapStyle(pen.capStyle());
        stroker.setJoinStyle(pen.joinStyle());
        return stroker.createStroke(path).contains(p);
    };
    for (const auto& item : _items)
        if (hitItem(item.path, item.pen)) return true;
    if (_filling) {
        // Closed as flushFill() does it, so a hit does not change when the fill ends.
        QPainterPath closed = _fillPath;
        closed.closeSubpath();
        closed.setFillRule(Qt::OddEvenFill);
        if (closed.contains(p)) return true;
    }
    return _stroking && hitItem(_strokePath, _pen);
}

QPainterPath Graphics::outline() const {
    QPainterPath out;
    for (const auto& item : _items)
        if (item.pen.style() == Qt::NoPen) out.addPath(item.path);
    if (_filling) out.addPath(_fillPath);
    return out;
}

namespace {
// Every subpath a rectangle with upright sides.
bool uprightRectangles(const QPainterPath& path) {
    const int n = path.elementCount();
    // Each rectangle takes five elements, a move and four lines, so two rectangles make ten.
    if (n == 0 || n % 5 != 0) return false;
    for (int i = 0; i < n; i += 5) {
        if (!path.elementAt(i).isMoveTo()) return false;
        for (int k = 1; k < 5; ++k) {
            const QPainterPath::Element &a = path.elementAt(i + k - 1), &b = path.elementAt(i + k);
            // An upright edge keeps its x or its y; a slanted one changes both.
            if (!b.isLineTo() || (a.x != b.x && a.y != b.y)) return false;
        }
        if (path.elementAt(i).x != path.elementAt(i + 4).x ||
            path.elementAt(i).y != path.elementAt(i + 4).y)
            return false;
    }
    return true;
}
}  // namespace

bool Graphics::onlyRectangles() const {
    // The stored version starts at the largest value, which differs from the initial version 0, so
    // the first call computes.
    if (_rectanglesVersion == _version) return _rectangles;
    auto plain = [](const QPainterPath& path, const QBrush& brush, const QPen& pen) {
        return pen.style() == Qt::NoPen && brush.style() == Qt::SolidPattern &&
               uprightRectangles(path);
    };
    // A drawing with nothing in it does not count as rectangles.
    bool all = !_items.empty() || (_filling && _fillPath.elementCount() > 1);
    for (const auto& item : _items) all = all && plain(item.path, item.brush, item.pen);
    if (_filling && _fillPath.elementCount() > 1) {
        QPainterPath closed = _fillPath;
        closed.closeSubpath();
        all = all && plain(closed, _fillBrush, QPen(Qt::NoPen));
    }
    if (_stroking && _strokePath.elementCount() > 1) all = false;
    _rectangles = all;
    _rectanglesVersion = _version;
    return all;
}

std::optional<QColor> Graphics::oneSolidColour() const {
    const bool open = _filling && _fillPath.elementCount() > 1;
    // Exactly one fill may exist, stored or open, and no open stroke beside it.
    if (_items.size() + (open ? 1 : 0) != 1 || (_stroking && _strokePath.elementCount() > 1))
        return std::nullopt;
    QPainterPath path = open ? _fillPath : _items.front().path;
    if (open) path.closeSubpath();
    const QBrush& brush = open ? _fillBrush : _items.front().brush;
    const bool stroked = !open && _items.front().pen.style() != Qt::NoPen;
    // Five elements mean a single rectangle, where uprightRectangles() alone would accept several.
    if (stroked || brush.style() != Qt::SolidPattern || path.elementCount() != 5 ||
        !uprightRectangles(path))
        return std::nullopt;
    return brush.color();
}

void Graphics::paint(QPainter& painter, bool clear) const {
    // Over transparent pixels a blend leaves exactly the colour times its
    // coverage: the first fill, a single pass over each pixel, writes that
    // straight (a translucent fill costs a read and a blend per pixel).
    bool first = clear && painter.opacity() == 1 &&
                 painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    auto draw = [&](const QPainterPath& path, const QBrush& brush, const QPen& pen) {
        painter.setPen(pen);
        painter.setBrush(brush);
        const bool write = first && pen.style() == Qt::NoPen && brush.style() == Qt::SolidPattern;
        // Cleared by whatever is drawn first, even a stroke, because the pixels may no longer be
        // transparent after it.
        first = false;
        if (!write) {
            painter.drawPath(path);
            return;
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPath(path);
        // Later items have to blend with what lies beneath them, so the mode is put back at once.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    };
    // An open fill is drawn at its place in the order, before the strokes after it.
    QPainterPath openFill;
    if (_filling && _fillPath.elementCount() > 1) {
        openFill = _fillPath;
        openFill.closeSubpath();
        openFill.setFillRule(Qt::OddEvenFill);
    }
    // Runs one step past the last item, so an open fill whose index equals the item count is still
    // drawn.
    for (std::size_t i = 0; i <= _items.size(); ++i) {
        if (i == _fillIndex && !openFill.isEmpty()) draw(openFill, _fillBrush, QPen(Qt::NoPen));
        if (i < _items.size()) draw(_items[i].path, _items[i].brush, _items[i].pen);
    }
    // The open stroke comes last, at the end where flushStroke() would append it.
    if (_stroking && _strokePath.elementCount() > 1) draw(_strokePath, Qt::NoBrush, _pen);
}

}  // namespace platform

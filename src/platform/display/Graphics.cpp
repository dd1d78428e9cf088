#include "platform/display/Graphics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>

namespace platform {

namespace {
QColor rgba(std::uint32_t rgb, double alpha) {
    QColor c(QRgb(rgb & 0xFFFFFF));
    c.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return c;
}
// The gradient box of the display platform: -819.2..819.2 on each axis.
constexpr double kBox = 819.2;
}  // namespace

void Graphics::clear() {
    items_.clear();
    filling_ = stroking_ = false;
    fillPath_ = strokePath_ = QPainterPath();
    pen_ = QPen(Qt::NoPen);
    pos_ = QPointF();
    notify();
}

void Graphics::notify() {
    ++version_;
    boundsValid_ = false;
    if (changed_) changed_();
}

void Graphics::flushFill() {
    if (filling_ && !fillPath_.isEmpty()) {
        QPainterPath closed = fillPath_;
        closed.closeSubpath();
        closed.setFillRule(Qt::OddEvenFill);
        items_.insert(items_.begin() + std::min(fillIndex_, items_.size()),
                      Item{closed, fillBrush_, QPen(Qt::NoPen)});
    }
    fillPath_ = QPainterPath();
    filling_ = false;
}

void Graphics::flushStroke() {
    if (stroking_ && !strokePath_.isEmpty()) items_.push_back(Item{strokePath_, Qt::NoBrush, pen_});
    strokePath_ = QPainterPath();
    if (stroking_) strokePath_.moveTo(pos_);
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    endFill();
    filling_ = true;
    fillBrush_ = QBrush(rgba(color, alpha));
    fillIndex_ = items_.size();
    fillPath_ = QPainterPath();
    fillPath_.moveTo(pos_);
}

void Graphics::beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<int>& ratios,
                                 const QTransform& matrix, double focalPointRatio) {
    endFill();
    QGradientStops stops;
    std::size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    for (std::size_t i = 0; i < n; ++i)
        stops.append({std::clamp(ratios[i], 0, 255) / 255.0, rgba(colors[i], alphas[i])});
    QBrush brush;
    if (type == GradientType::Linear) {
        QLinearGradient g(-kBox, 0, kBox, 0);
        g.setStops(stops);
        brush = QBrush(g);
    } else {
        QRadialGradient g(QPointF(0, 0), kBox, QPointF(focalPointRatio * kBox, 0));
        g.setStops(stops);
        brush = QBrush(g);
    }
    brush.setTransform(matrix);
    filling_ = true;
    fillBrush_ = brush;
    fillIndex_ = items_.size();
    fillPath_ = QPainterPath();
    fillPath_.moveTo(pos_);
}

void Graphics::endFill() {
    if (!filling_) return;
    flushStroke();
    flushFill();
    notify();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, Qt::PenCapStyle caps,
                         Qt::PenJoinStyle joints) {
    flushStroke();
    if (std::isnan(thickness)) {
        stroking_ = false;
        strokePath_ = QPainterPath();
        return;
    }
    stroking_ = true;
    // Thickness 0 is a hairline of one device pixel.
    pen_ = QPen(rgba(color, alpha), std::max(0.0, thickness), Qt::SolidLine, caps, joints);
    if (thickness == 0) pen_.setCosmetic(true);
    strokePath_ = QPainterPath();
    strokePath_.moveTo(pos_);
}

void Graphics::moveTo(double x, double y) {
    pos_ = QPointF(x, y);
    if (filling_) fillPath_.moveTo(pos_);
    if (stroking_) strokePath_.moveTo(pos_);
}

void Graphics::lineTo(double x, double y) {
    pos_ = QPointF(x, y);
    if (filling_) fillPath_.lineTo(pos_);
    if (stroking_) strokePath_.lineTo(pos_);
    notify();
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    pos_ = QPointF(ax, ay);
    if (filling_) fillPath_.quadTo(cx, cy, ax, ay);
    if (stroking_) strokePath_.quadTo(cx, cy, ax, ay);
    notify();
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    pos_ = QPointF(ax, ay);
    if (filling_) fillPath_.cubicTo(c1x, c1y, c2x, c2y, ax, ay);
    if (stroking_) strokePath_.cubicTo(c1x, c1y, c2x, c2y, ax, ay);
    notify();
}

void Graphics::addShape(const QPainterPath& shape) {
    if (filling_) fillPath_.addPath(shape);
    if (stroking_) strokePath_.addPath(shape);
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
    m.translate(tx + w / 2, ty + h / 2);
    m.rotateRadians(rotation);
    m.scale(w / (2 * kBox), h / (2 * kBox));
    return m;
}

bool Graphics::empty() const {
    return items_.empty() && (!filling_ || fillPath_.elementCount() <= 1) &&
           (!stroking_ || strokePath_.elementCount() <= 1);
}

namespace {
QRectF strokeBounds(const QPainterPath& path, const QPen& pen) {
    double half = pen.isCosmetic() ? 0.5 : pen.widthF() / 2;
    return path.controlPointRect().adjusted(-half, -half, half, half);
}
}  // namespace

QRectF Graphics::bounds() const {
    if (boundsValid_) return bounds_;
    QRectF r;
    auto add = [&](const QRectF& b) { r = r.isNull() ? b : r.united(b); };
    for (const auto& item : items_)
        add(item.pen.style() == Qt::NoPen ? item.path.boundingRect()
                                          : strokeBounds(item.path, item.pen));
    if (filling_ && fillPath_.elementCount() > 1) add(fillPath_.boundingRect());
    if (stroking_ && strokePath_.elementCount() > 1) add(strokeBounds(strokePath_, pen_));
    bounds_ = r;
    boundsValid_ = true;
    return r;
}

bool Graphics::hitTest(QPointF p) const {
    if (!bounds().contains(p)) return false;
    auto hitItem = [&](const QPainterPath& path, const QPen& pen) {
        if (pen.style() == Qt::NoPen) return path.contains(p);
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(1.0, pen.widthF()));
        stroker.setCapStyle(pen.capStyle());
        stroker.setJoinStyle(pen.joinStyle());
        return stroker.createStroke(path).contains(p);
    };
    for (const auto& item : items_)
        if (hitItem(item.path, item.pen)) return true;
    if (filling_) {
        QPainterPath closed = fillPath_;
        closed.closeSubpath();
        closed.setFillRule(Qt::OddEvenFill);
        if (closed.contains(p)) return true;
    }
    return stroking_ && hitItem(strokePath_, pen_);
}

QPainterPath Graphics::outline() const {
    QPainterPath out;
    for (const auto& item : items_)
        if (item.pen.style() == Qt::NoPen) out.addPath(item.path);
    if (filling_) out.addPath(fillPath_);
    return out;
}

void Graphics::paint(QPainter& painter) const {
    auto draw = [&](const QPainterPath& path, const QBrush& brush, const QPen& pen) {
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawPath(path);
    };
    // An open fill is drawn at its place in the order, before the strokes after it.
    QPainterPath openFill;
    if (filling_ && fillPath_.elementCount() > 1) {
        openFill = fillPath_;
        openFill.closeSubpath();
        openFill.setFillRule(Qt::OddEvenFill);
    }
    for (std::size_t i = 0; i <= items_.size(); ++i) {
        if (i == fillIndex_ && !openFill.isEmpty()) draw(openFill, fillBrush_, QPen(Qt::NoPen));
        if (i < items_.size()) draw(items_[i].path, items_[i].brush, items_[i].pen);
    }
    if (stroking_ && strokePath_.elementCount() > 1) draw(strokePath_, Qt::NoBrush, pen_);
}

}  // namespace platform

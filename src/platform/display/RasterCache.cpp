#include "platform/display/RasterCache.h"

#include <QPainter>

#include <cmath>

namespace platform {

bool RasterCache::draw(QPainter& painter, const RenderState& state, const QRectF& bounds,
                       std::uint64_t version, const std::function<void(QPainter&)>& paint) {
    const QTransform& t = state.toDevice;
    if (t.type() > QTransform::TxScale || bounds.isEmpty()) return false;
    QRectF device = t.mapRect(bounds);
    if (device.width() * device.height() > kMaxPixels) return false;
    double ix = std::floor(t.dx()), iy = std::floor(t.dy());
    double fx = t.dx() - ix, fy = t.dy() - iy;
    bool same = version == version_ && t.m11() == sx_ && t.m22() == sy_ && fx == fx_ && fy == fy_;
    if (!same) {
        // Content that changes every frame (a tween) is painted directly; the
        // copy is made once it is seen unchanged a second time.
        image_ = QImage();
        sx_ = t.m11();
        sy_ = t.m22();
        fx_ = fx;
        fy_ = fy;
        version_ = version;
        return false;
    }
    if (image_.isNull()) {
        // Draw at the same sub-pixel offset as a direct paint would.
        QRect area = device.translated(-ix, -iy).toAlignedRect().adjusted(-1, -1, 1, 1);
        image_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        QPainter p(&image_);
        p.setRenderHints(painter.renderHints());
        p.setTransform(QTransform(t.m11(), 0, 0, t.m22(), fx - area.left(), fy - area.top()));
        paint(p);
        p.end();
        origin_ = area.topLeft();
    }
    painter.save();
    painter.setTransform(QTransform());
    painter.drawImage(QPoint(int(ix) + origin_.x(), int(iy) + origin_.y()), image_);
    painter.restore();
    return true;
}

}  // namespace platform

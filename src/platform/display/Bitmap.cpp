#include "platform/display/Bitmap.h"

#include "platform/display/RenderState.h"

#include <QPainter>

#include <cmath>

namespace platform {

namespace {
std::int64_t g_scaleCount = 0;
}

Bitmap::Bitmap(QImage image, bool smoothing) : smoothing_(smoothing) {
    setBitmapData(std::move(image));
}

void Bitmap::setBitmapData(QImage image) {
    if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image_ = std::move(image);
    scaled_ = QImage();
    invalidate();
}

void Bitmap::setSmoothing(bool on) {
    if (on == smoothing_) return;
    smoothing_ = on;
    invalidate();
}

QRectF Bitmap::contentBounds() const {
    return image_.isNull() ? QRectF() : QRectF(0, 0, image_.width(), image_.height());
}

std::int64_t Bitmap::scaleCount() {
    return g_scaleCount;
}

void Bitmap::paintContent(QPainter& painter, const RenderState& state) const {
    if (image_.isNull()) return;
    const QTransform& t = state.toDevice;
    bool axisAligned = t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
    if (!axisAligned) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
        painter.drawImage(QPointF(0, 0), image_);
        return;
    }
    QRectF target = t.mapRect(contentBounds());
    QSize size(int(std::lround(target.width())), int(std::lround(target.height())));
    if (size.isEmpty()) return;
    painter.save();
    painter.setTransform(QTransform());
    QPointF at(std::round(target.x()), std::round(target.y()));
    if (size == image_.size()) {
        painter.drawImage(at, image_);
    } else {
        if (scaled_.size() != size || scaledSmooth_ != smoothing_) {
            scaled_ = image_.scaled(size, Qt::IgnoreAspectRatio,
                                    smoothing_ ? Qt::SmoothTransformation : Qt::FastTransformation);
            scaledSmooth_ = smoothing_;
            ++g_scaleCount;
        }
        painter.drawImage(at, scaled_);
    }
    painter.restore();
}

void Bitmap::describe(QJsonObject& out) const {
    DisplayObject::describe(out);
    out[QStringLiteral("bitmapWidth")] = image_.width();
    out[QStringLiteral("bitmapHeight")] = image_.height();
}

}  // namespace platform

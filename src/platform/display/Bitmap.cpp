#include "platform/display/Bitmap.h"

#include "platform/display/Blit.h"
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
    // Opaque pictures (decoded JPEG) stay opaque: they are copied, not blended.
    if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    image_ = std::move(image);
    scaled_ = QImage();
    ++_version;
    invalidate();
}

void Bitmap::setSmoothing(bool on) {
    if (on == smoothing_) return;
    smoothing_ = on;
    ++_version;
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
    auto drawPlain = [this](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
        p.drawImage(QPointF(0, 0), image_);
    };
    bool axisAligned = t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
    if (!state.cache || !axisAligned) {
        if (!state.cache || !_turned.draw(painter, state, contentBounds(), _version, drawPlain))
            drawPlain(painter);
        return;
    }
    // The size from the scale alone: the mapped rectangle's width wobbles with
    // the sub-pixel offset, and a picture must not be resampled as it moves.
    QSize size(int(std::lround(image_.width() * t.m11())),
               int(std::lround(image_.height() * t.m22())));
    if (size.isEmpty()) return;
    painter.save();
    painter.setTransform(QTransform());
    QPointF at(std::round(t.dx()), std::round(t.dy()));
    if (size == image_.size()) {
        Blit::image(painter, at.toPoint(), image_);
    } else {
        if (scaled_.size() != size || scaledSmooth_ != smoothing_) {
            scaled_ = image_.scaled(size, Qt::IgnoreAspectRatio,
                                    smoothing_ ? Qt::SmoothTransformation : Qt::FastTransformation);
            scaledSmooth_ = smoothing_;
            ++g_scaleCount;
        }
        Blit::image(painter, at.toPoint(), scaled_);
    }
    painter.restore();
}

void Bitmap::releaseRenderCaches() const {
    DisplayObject::releaseRenderCaches();
    scaled_ = QImage();
    _turned.clear();
}

void Bitmap::describe(QJsonObject& out) const {
    DisplayObject::describe(out);
    out[QStringLiteral("bitmapWidth")] = image_.width();
    out[QStringLiteral("bitmapHeight")] = image_.height();
}

}  // namespace platform

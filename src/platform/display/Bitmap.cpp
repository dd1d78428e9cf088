#include "platform/display/Bitmap.h"

#include "platform/display/paint/Blit.h"
#include "platform/display/paint/HugePages.h"
#include "platform/display/paint/RenderState.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace platform {

namespace {
std::int64_t g_scaleCount = 0;
}

Bitmap::Bitmap(QImage image, bool smoothing) : _smoothing(smoothing) {
    setBitmapData(std::move(image));
}

void Bitmap::setBitmapData(QImage image) {
    // Opaque pictures (decoded JPEG) stay opaque: they are copied, not blended.
    if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    // A picture walked whole every frame (a cross-fade) waits less on memory.
    _image = HugePages::hold(std::move(image));
    _scaled = QImage();
    ++_version;
    invalidate();
}

void Bitmap::setSmoothing(bool on) {
    if (on == _smoothing) return;
    _smoothing = on;
    ++_version;
    invalidate();
}

QRectF Bitmap::contentBounds() const {
    return _image.isNull() ? QRectF() : QRectF(0, 0, _image.width(), _image.height());
}

std::int64_t Bitmap::scaleCount() {
    return g_scaleCount;
}

namespace {
bool unturned(const QTransform& t) {
    return t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
}
// Pictures are drawn to whole device pixels, the same ones for a place that
// moved by whole pixels and carries the rounding of that move.
int pixel(double v) {
    return int(std::floor(v + 0.5 + 1e-7));
}
QPoint pixelAt(const QTransform& t) {
    return QPoint(pixel(t.dx()), pixel(t.dy()));
}
}  // namespace

const QImage* Bitmap::atScale(const QTransform& t) const {
    // The size from the scale alone: the mapped rectangle's width wobbles with
    // the sub-pixel offset, and a picture must not be resampled as it moves.
    QSize size(int(std::lround(_image.width() * t.m11())),
               int(std::lround(_image.height() * t.m22())));
    if (size.isEmpty()) return nullptr;
    if (size == _image.size()) return &_image;
    if (_scaled.size() != size || _scaledSmooth != _smoothing) {
        _scaled = _image.scaled(size, Qt::IgnoreAspectRatio,
                                _smoothing ? Qt::SmoothTransformation : Qt::FastTransformation);
        _scaledSmooth = _smoothing;
        ++g_scaleCount;
    }
    return &_scaled;
}

void Bitmap::paintContent(QPainter& painter, const RenderState& state) const {
    if (_image.isNull()) return;
    const QTransform& t = state.toDevice;
    auto drawPlain = [this](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, _smoothing);
        p.drawImage(QPointF(0, 0), _image);
    };
    if (!state.cache || !unturned(t)) {
        if (!state.cache || !_turned.draw(painter, state, contentBounds(), _version, drawPlain))
            drawPlain(painter);
        return;
    }
    if (const QImage* image = atScale(t)) Blit::image(painter, pixelAt(t), *image);
}

bool Bitmap::paintOverBackdrop(QPainter& painter, const RenderState& state,
                               Backdrop& backdrop) const {
    // Only an opaque picture hides what lies below it.
    if (_image.isNull() || _image.hasAlphaChannel() || !state.cache || !unturned(state.toDevice))
        return false;
    const QImage* image = atScale(state.toDevice);
    if (!image) return false;
    const QPoint at = pixelAt(state.toDevice);
    const QRect covered = QRect(at, image->size()) & backdrop.area;
    if (covered.isEmpty() || !backdrop.isBare(covered) ||
        !Blit::over(painter, at, *image, covered, backdrop.colour))
        return false;
    backdrop.bare -= covered;
    return true;
}

void Bitmap::releaseRenderCaches() const {
    DisplayObject::releaseRenderCaches();
    _scaled = QImage();
    _turned.clear();
}

void Bitmap::describe(QJsonObject& out) const {
    DisplayObject::describe(out);
    out[u"bitmapWidth"_s] = _image.width();
    out[u"bitmapHeight"_s] = _image.height();
}

}  // namespace platform

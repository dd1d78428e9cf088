#include "platform/display/paint/RasterCache.h"

#include "platform/display/paint/Blit.h"
#include "platform/display/paint/Placement.h"

#include <QPainter>

#include <cmath>
#include <cstdint>

namespace platform {

namespace {
// Turned and scaled alike along both axes, without mirroring; `scale` is by how much.
bool similar(const QTransform& m, double& scale) {
    if (m.type() > QTransform::TxShear) return false;
    const double a = m.m11() * m.m11() + m.m12() * m.m12();
    const double b = m.m21() * m.m21() + m.m22() * m.m22();
    auto near = [a](double x, double y) { return std::abs(x - y) < 1e-4 * a; };
    if (!near(a, b) || !near(m.m11() * m.m21() + m.m12() * m.m22(), 0) || m.determinant() <= 0)
        return false;
    scale = std::sqrt(a);
    return true;
}

}  // namespace

bool RasterCache::draw(QPainter& painter, const RenderState& state, const QRectF& bounds,
                       std::uint64_t version, const std::function<void(QPainter&)>& paint) {
    if (!state.cache || bounds.isEmpty()) return false;
    const QRectF device = state.toDevice.mapRect(bounds);
    // Coming into view as it moves: only what shows is drawn, directly.
    if (!_seen && state.frames && state.travelling && !state.visible.isEmpty() &&
        !QRectF(state.visible).contains(device)) {
        _version = version;
        return false;
    }
    if (version != _version || !_seen) {
        // Content that changes every frame (a tween of it) is painted directly;
        // the copy is made once it is seen unchanged a second time, or, in
        // frames, when it is seen for the first time or, when asked, faded.
        const bool first = !_seen;
        _image.clear();
        _version = version;
        _seen = true;
        if (!state.frames || !(first || (_copyWhenFaded && painter.opacity() < 1))) return false;
    }
    if (!_image.isNull() && drawCopy(painter, state)) return true;

    // First seen as it turns (an arm swinging out): the copy is made upright,
    // where text is drawn from the glyphs kept for it and paths are
    // rasterised along rows, and drawn turned like any moving copy; once it
    // rests, it is drawn anew at its exact place.
    QTransform at = state.toDevice;
    double scale = 0;
    if (state.moving && at.type() > QTransform::TxScale && similar(at, scale))
        at = QTransform(scale, 0, 0, scale, at.dx(), at.dy());
    const QRectF onDevice = at.mapRect(bounds);
    if (onDevice.width() * onDevice.height() > kMaxPixels) return false;
    // Drawn at the same sub-pixel offset as a direct paint would.
    const QRect area = onDevice.toAlignedRect().adjusted(-1, -1, 1, 1);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(painter.renderHints());
    p.setTransform(at * QTransform::fromTranslate(-area.left(), -area.top()));
    paint(p);
    p.end();
    _origin = area.topLeft();
    // Only what was drawn is kept when that leaves out a good part (text in
    // a wide field): the clear rest would be blended for nothing every time
    // the copy is used. Content that covers all it draws (a page's
    // background) is kept without its clear rim too: it is then copied, not
    // blended.
    const QRect drawn = Blit::drawnBounds(image);
    _opaque = !drawn.isEmpty() && Blit::opaque(image, drawn);
    if (!drawn.isEmpty() && drawn != image.rect() &&
        (_opaque || 4 * std::int64_t(drawn.width()) * drawn.height() <=
                        3 * std::int64_t(image.width()) * image.height())) {
        image = image.copy(drawn);
        _origin += drawn.topLeft();
    }
    _drawnAt = at;
    _image.set(std::move(image));
    if (at != state.toDevice) return drawCopy(painter, state);
    Blit::image(painter, _origin, _image.image(), _opaque);
    return true;
}

bool RasterCache::drawCopy(QPainter& painter, const RenderState& state) {
    const QTransform& t = state.toDevice;
    if (placement::sameLinear(t, _drawnAt)) {
        const double dx = t.dx() - _drawnAt.dx(), dy = t.dy() - _drawnAt.dy();
        // A whole-pixel shift keeps the copy exact; a moving copy is snapped.
        if (!state.moving && !(placement::whole(dx) && placement::whole(dy))) return false;
        _image.touch();
        Blit::image(painter, _origin + QPoint(int(std::lround(dx)), int(std::lround(dy))),
                    _image.image(), _opaque);
        return true;
    }
    if (!state.moving) return false;
    const QTransform turn = _drawnAt.inverted() * t;
    // Turned, and scaled (a picture shrinking to its place) while its scale
    // stays near the one it was drawn at.
    double scale = 0;
    if (!similar(turn, scale) || scale < kMinScale || scale > 1 / kMinScale) return false;
    _image.touch();
    if (turn.type() <= QTransform::TxScale) {
        // Scaled alone: the painter blends it scaled by nearest pixels in one pass.
        painter.save();
        painter.setTransform(turn);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(_origin, _image.image());
        painter.restore();
        return true;
    }
    if (Blit::turned(painter, _origin, _image.image(), turn, state.visible, state.clipIsVisible))
        return true;
    painter.save();
    painter.setTransform(turn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(_origin, _image.image());
    painter.restore();
    return true;
}

}  // namespace platform

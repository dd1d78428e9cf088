#pragma once

#include "platform/display/paint/CachedImage.h"
#include "platform/display/paint/RenderState.h"

#include <QPoint>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <functional>

class QPainter;

namespace platform {

// A device-pixel copy of an object's own content, so that a still or moving
// screen redraws by copying pixels instead of rasterising paths and glyphs again.
//
// The copy is made once the content is seen unchanged a second time (content
// tweened itself is painted directly). It is used as it is while the content
// stands where it was drawn. While the object moves, the copy is moved as
// pixels, snapped to whole device pixels, turned, or scaled while its scale
// stays near the one it was drawn at; once the object rests, it is drawn anew
// at its exact place, so a still screen looks like a direct paint.
class RasterCache {
public:
    // With `copyWhenFaded`, content changed since the last frame is copied at
    // once, not painted directly, where it shows at an opacity below one: Qt
    // blends glyphs at an opacity one span at a time, handing each glyph's
    // spans to its thread pool, far slower than blending a copy.
    explicit RasterCache(bool copyWhenFaded = false) : _copyWhenFaded(copyWhenFaded) {}

    // Paints `paint` (drawing in own space, within `bounds`, onto transparent
    // pixels) through the copy; false when the caller should paint directly.
    bool draw(QPainter& painter, const RenderState& state, const QRectF& bounds,
              std::uint64_t version, const std::function<void(QPainter&)>& paint);
    void clear() { _image.clear(); }

    // Largest copy, in device pixels; larger content is painted directly.
    static constexpr int kMaxPixels = 1024 * 1024;
    // A moving copy is drawn scaled down to this, or up to its inverse.
    static constexpr double kMinScale = 0.8;

private:
    bool drawCopy(QPainter& painter, const RenderState& state);

    CachedImage _image;
    QPoint _origin;       // device pixel of the copy's top left when drawn at _drawnAt
    QTransform _drawnAt;  // own space to device when the copy was drawn
    std::uint64_t _version = 0;
    bool _seen = false;
    bool _opaque = false;  // every pixel of the copy is opaque
    bool _copyWhenFaded;
};

}  // namespace platform

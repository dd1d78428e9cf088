#pragma once

#include "platform/display/RenderState.h"

#include <QImage>
#include <QRectF>

#include <cstdint>
#include <functional>

class QPainter;

namespace platform {

// A device-pixel copy of an object's own content, kept while neither the
// content nor its scale and sub-pixel offset change, so that a still screen
// redraws by copying pixels instead of rasterising paths and glyphs again.
// Only unrotated content of moderate size is cached, from its second paint on.
class RasterCache {
public:
    // Paints `paint` (own-space drawing) through the cache; false when the
    // content cannot be cached and the caller should paint it directly.
    bool draw(QPainter& painter, const RenderState& state, const QRectF& bounds,
              std::uint64_t version, const std::function<void(QPainter&)>& paint);
    void clear() { image_ = QImage(); }

    static constexpr int kMaxPixels = 512 * 512;

private:
    QImage image_;
    QPoint origin_;  // device pixel of the image's top left, relative to the integer offset
    double sx_ = 0, sy_ = 0, fx_ = -1, fy_ = -1;
    std::uint64_t version_ = 0;
};

}  // namespace platform

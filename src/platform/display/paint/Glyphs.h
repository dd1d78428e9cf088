#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QPainter;
class QTextLayout;

namespace platform {

// A laid-out text's glyphs blended straight into the painter's image, pixel
// for pixel as QTextLayout::draw() blends them and several times faster: Qt
// blends a glyph's coverage one pixel at a time, here eight at a time. Each
// glyph is rasterised by Qt once at each of its subpixel places and kept.
//
// Only where that is known to be Qt's own result: an image of 32-bit pixels,
// source-over, full opacity, a painter that only moves, a layout of one
// colour without lines (underline and the like), fonts without colour glyphs
// small enough that Qt keeps their glyphs. On the first use the two ways draw
// a sample text; where they differ (another Qt, another platform) Qt draws
// everything.
class Glyphs {
public:
    // `layout` at `at` (painter coordinates) in `colour`, clipped by Qt to
    // `box` (painter coordinates) and to `within` (device pixels the
    // painter's other clips leave, exactly). False, and nothing drawn, where
    // Qt must draw it, a glyph reaching the edge of `box` among others.
    static bool draw(QPainter& painter, const QTextLayout& layout, QPointF at, const QColor& colour,
                     const QRectF& box, const QRect& within);

    // Whether this Qt draws the sample text as draw() draws it, so that
    // draw() draws at all.
    static bool enabled();
};

}  // namespace platform

#pragma once

#include "platform/display/paint/CachedImage.h"

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <cstdint>

namespace platform {

// What the renderer knows while it paints one object's content.
struct RenderState {
    // From the object's own space to the device (also set on the painter).
    QTransform toDevice;
    // Accumulated alpha (also set as the painter's opacity).
    double alpha = 1;
    // The object's place on the device changed since the frame before, its
    // content did not: a kept copy may be moved or turned as pixels.
    bool moving = false;
    // Off: nothing is kept or drawn from copies (the plain reference paint).
    bool cache = true;
    // The frame renderer's paint: content seen for the first time is copied
    // at once (what it paints is painted again next frame, most often
    // unchanged); a single paint of a tree keeps copying to the second sight.
    bool frames = false;
    // Device pixels that drawing can reach (the area painted, cut by clips);
    // empty when not known.
    QRect visible;
    // It or something that holds it moves by itself (a list thrown): content
    // seen only in part, coming into view, is drawn directly until it is
    // seen whole, most often never while it moves.
    bool travelling = false;
    // The painter's clips cut nothing inside `visible`: no mask's outline or
    // turned scroll rectangle clips it, and `visible` lies on whole pixels.
    bool clipIsVisible = false;
};

// What a cached paint knows of the area it paints before anything there is
// drawn: it shows only the stage's plain background, whose fill is put off.
// Opaque content may then be written straight over the colour where it lies
// on bare pixels, and the fill made later leaves those out.
struct Backdrop {
    QColor colour;
    QRect area;    // the area being painted, device pixels
    QRegion bare;  // what of it nothing covers yet, not filled
    bool isBare(const QRect& r) const { return (QRegion(r) - bare).isEmpty(); }
};

// The last offscreen layer of an object drawn with effects, kept while its
// subtree did not change; it is used where it was drawn, and moved as pixels
// while the object moves.
struct LayerCache {
    CachedImage image;
    QRect area;
    QTransform toDevice;
    std::uint64_t treeVersion = 0;
    // Something in the layer is masked: a mask has its own place, so the
    // layer is never moved as pixels.
    bool masked = false;
    // The layer was cut at the device's edge.
    bool cut = false;
    // Every pixel of the layer is opaque.
    bool opaque = false;
};

}  // namespace platform

#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

#include <cstdint>

namespace platform {

// What the renderer knows while it paints one object's content.
struct RenderState {
    // From the object's own space to the device (also set on the painter).
    QTransform toDevice;
    // Accumulated alpha (also set as the painter's opacity).
    double alpha = 1;
};

// The last offscreen layer of an object drawn with effects, kept while neither
// its subtree nor its place on the device changed.
struct LayerCache {
    QImage image;
    QRect area;
    QTransform toDevice;
    std::uint64_t treeVersion = 0;
};

}  // namespace platform

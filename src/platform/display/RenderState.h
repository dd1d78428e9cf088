#pragma once

#include <QTransform>

namespace platform {

// What the renderer knows while it paints one object's content.
struct RenderState {
    // From the object's own space to the device (also set on the painter).
    QTransform toDevice;
    // Accumulated alpha (also set as the painter's opacity).
    double alpha = 1;
};

}  // namespace platform

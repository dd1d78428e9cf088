#pragma once

#include <QImage>

namespace platform {

class DisplayObject;

// The effects of an object applied to the offscreen layer of its subtree: its
// colour transform, then its drop shadows in order.
class EffectLayer {
public:
    // Room around the subtree's bounds that the shadows need, in device pixels;
    // `scale` is the device pixels per stage unit.
    static double margin(const DisplayObject& object, double scale);
    // The layer with the effects applied.
    static QImage apply(QImage layer, const DisplayObject& object, double scale);
};

}  // namespace platform

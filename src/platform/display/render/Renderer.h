#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QTransform>

class QPainter;

namespace platform {

class DisplayObject;
class Stage;

// Paints the display tree with QPainter, whole: onto a window, or onto a QImage
// for tests and snapshots. Colour transforms and drop shadows are drawn through
// an offscreen layer of the object; scroll rectangles and masks clip. (The
// window repaints through a FrameRenderer, which paints only what changed.)
class Renderer {
public:
    // Cached: still content is drawn from the pixel copies it keeps. Direct:
    // every shape, picture and text is rasterised again and nothing is kept
    // (the plain reference that the benchmarks measure against).
    enum class Painting { Cached, Direct };

    // The stage, background included; `stageToDevice` maps stage coordinates to
    // the painter's device.
    static void paintStage(QPainter& painter, const Stage& stage, const QTransform& stageToDevice,
                           Painting painting = Painting::Cached);
    // One object and its descendants; `parentToDevice` maps its parent's space.
    static void paintObject(QPainter& painter, const DisplayObject& object,
                            const QTransform& parentToDevice, double parentAlpha = 1.0);
    // The whole stage scaled to `size` (the design size when empty).
    static QImage renderStage(const Stage& stage, QSize size = {});
    // The transform that shows the design screen centred and letterboxed in `target`.
    static QTransform letterbox(QSizeF design, QSizeF target);
    // The render hints of every paint of the stage.
    static void setHints(QPainter& painter);
};

}  // namespace platform

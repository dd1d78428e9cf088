#pragma once

#include <QImage>
#include <QPointF>

namespace platform {

// Native windows laid over the stage, such as the web view. Where one lies, a
// pointer reaches it rather than the stage beneath, as a finger does; and a
// picture of the stage shows them.
class NativeOverlay {
public:
    enum class Pointer { Down, Move, Up };

    virtual ~NativeOverlay() = default;
    // Hands one pointer step at a design-screen point to the native window
    // there (an Up to the one that was pressed); false when none takes it.
    virtual bool pointer(Pointer step, QPointF designPoint) = 0;
    // Draws the native windows over a picture of the whole stage.
    virtual void paintOver(QImage& stagePicture) const = 0;
};

}  // namespace platform

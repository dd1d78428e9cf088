#pragma once

#include <QImage>
#include <QString>

namespace platform::device {

// QR pictures from libqrencode: dark modules on white with the standard quiet
// zone, so that a phone finds the code also on a dark page. Scaled by
// repeating pixels, never smoothed, so the module edges stay sharp.
class QrCode {
public:
    // Light modules around the code on every side.
    static constexpr int QUIET_ZONE = 4;

    // One pixel per module, quiet zone included; a null image when the text
    // cannot be encoded (empty, or too long for the largest code).
    static QImage modules(const QString& text);
    // The code of `text` scaled to `size` x `size` pixels without smoothing; a
    // null image when it cannot be encoded.
    static QImage picture(const QString& text, int size);
};

}  // namespace platform::device

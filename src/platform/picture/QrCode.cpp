/*
 * Encodes text as a QR code with libqrencode, draws it one pixel per module and enlarges that
 * image on request.
 */
#include "platform/picture/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace platform::device {

QImage QrCode::modules(const QString& text) {
    if (text.isEmpty()) return {};
    const QByteArray utf8 = text.toUtf8();
    // Error correction M (15 %), the smallest version that holds the text.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code) return {};
    const int n = code->width;
    // A code 21 modules wide gives 21 + 2 * 4 = 29 pixels.
    const int side = n + 2 * QUIET_ZONE;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(0xFF);
    for (int y = 0; y < n; ++y) {
        // Taken per row, because QImage pads rows to four bytes: 29 pixels occupy 32.
        uchar* line = image.scanLine(y + QUIET_ZONE) + QUIET_ZONE;
        // Bit 0 of each byte: the module is dark.
        for (int x = 0; x < n; ++x)
            if (code->data[y * n + x] & 1) line[x] = 0x00;
    }
    return image;
}

QImage QrCode::picture(const QString& text, int size) {
    const QImage small = modules(text);
    if (small.isNull() || size <= 0) return {};
    // Size 290 makes those 29 modules 10 pixels each; other sizes give slightly uneven modules.
    return small.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace platform::device

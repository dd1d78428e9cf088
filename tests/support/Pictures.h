#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPoint>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

// The bytes of a PNG picture of one colour, as a media service might send.
inline QByteArray pngBytes(int width, int height, QColor colour = Qt::blue) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// A picture with a diagonal gradient whose colours follow `seed`.
inline QImage gradientPicture(int width, int height, int seed,
                              QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage img(width, height, format);
    QPainter p(&img);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 200, 220));
    g.setColorAt(1, QColor::fromHsv((seed * 37 + 120) % 360, 200, 120));
    p.fillRect(img.rect(), g);
    return img;
}

// The largest difference of a colour channel between two pictures of one
// size, and the first pixel that shows it (255 when the sizes differ).
struct Difference {
    int level = 0;
    QPoint at;
    // Pixels off by more than `noise` levels.
    int beyondNoise = 0;
};
inline Difference differenceOf(const QImage& a, const QImage& b, int noise = 2) {
    Difference d;
    if (a.size() != b.size()) return {255, {}};
    const QImage ca = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage cb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < ca.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(ca.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(cb.constScanLine(y));
        for (int x = 0; x < ca.width(); ++x) {
            const int level = std::max({std::abs(qRed(la[x]) - qRed(lb[x])),
                                        std::abs(qGreen(la[x]) - qGreen(lb[x])),
                                        std::abs(qBlue(la[x]) - qBlue(lb[x]))});
            if (level > noise) ++d.beyondNoise;
            if (level > d.level) {
                d.level = level;
                d.at = {x, y};
            }
        }
    }
    return d;
}

}  // namespace testsupport

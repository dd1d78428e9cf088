#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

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

}  // namespace testsupport

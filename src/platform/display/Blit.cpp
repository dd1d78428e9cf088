#include "platform/display/Blit.h"

#include <QPainter>

#include <algorithm>

namespace platform {

namespace {
// A copy to whole pixels samples nothing, and Qt blends it almost twice as
// fast without smoothing. (Anti-aliasing stays: it shapes a clip path.)
void plain(QPainter& painter) {
    painter.setTransform(QTransform());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}
}  // namespace

void Blit::image(QPainter& painter, QPoint at, const QImage& image) {
    painter.save();
    plain(painter);
    for (int y = 0; y < image.height(); y += kBand)
        painter.drawImage(at + QPoint(0, y), image,
                          QRect(0, y, image.width(), std::min(kBand, image.height() - y)));
    painter.restore();
}

void Blit::fill(QPainter& painter, const QRect& area, const QColor& colour) {
    painter.save();
    plain(painter);
    for (int y = area.top(); y <= area.bottom(); y += kBand)
        painter.fillRect(
            QRect(area.left(), y, area.width(), std::min(kBand, area.bottom() + 1 - y)), colour);
    painter.restore();
}

}  // namespace platform

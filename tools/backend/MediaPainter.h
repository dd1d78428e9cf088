#pragma once

#include "backend/Store.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace backend {

// Draws the pictures of the media service: a dish on its plate, a category, a plate
// colour, a restaurant front, an intro slide. Each is drawn on a fixed design canvas
// and scaled, so a picture looks the same at every width.
class MediaPainter {
public:
    static constexpr int kMaxWidth = 4096;

    // The height a picture of that kind has at that width.
    static int heightFor(PictureSpec::Kind kind, int width);
    static QImage draw(const PictureSpec& spec, int width);
    static QByteArray jpeg(const QImage& image, int quality);
};

// The colour of a plate by its colour id (1..7); invalid for any other id.
QColor plateColor(int colorId);

}  // namespace backend

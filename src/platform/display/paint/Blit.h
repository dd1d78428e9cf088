#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <optional>

class QPainter;

namespace platform {

// Copies of pixels and plain fills onto the device, in bands of rows: Qt hands
// a blend of many rows to its thread pool, and waking it costs more than the
// small copies of a frame take (on a single core most of all).
class Blit {
public:
    // `image` with its top left at the device pixel `at`, at the painter's
    // opacity. `opaque`: none of its pixels lets anything through, so that at
    // full opacity it is copied, not blended.
    static void image(QPainter& painter, QPoint at, const QImage& image, bool opaque = false);
    // `area` (device pixels) filled with `colour`.
    static void fill(QPainter& painter, const QRect& area, const QColor& colour);
    // The same, where the painter's clips cut nothing inside `area` (the
    // engine's system clip may): an opaque colour at full opacity is written
    // straight into an image of 32-bit pixels, which stores whole cache lines
    // without reading them first.
    static void fillUncut(QPainter& painter, const QRect& area, const QColor& colour);
    // The opaque `image` at `at`, at the painter's opacity, over the plain
    // `backdrop` colour, within `area`: the pixels a fill with `backdrop` and
    // then image() would leave, written into the painter's image in one pass
    // that reads nothing of it. False, and nothing written, when the painter
    // does not paint an image of 32-bit pixels or `image` has an alpha channel.
    static bool over(QPainter& painter, QPoint at, const QImage& image, const QRect& area,
                     const QColor& backdrop);

    // `image`, its top left at the device pixel `at`, turned by `turn` (from
    // the device to itself), within `within` (when not empty), at the
    // painter's opacity: each device pixel takes the image's pixel its centre
    // falls on. Several times faster than a smooth turn through the painter,
    // for a copy that moves and is drawn anew once it rests. Blended straight
    // into the painter's image where nothing but the engine's system clip and
    // `within` cut it: the painter clips nothing, or `clipIsWithin` tells that
    // its clips cut nothing inside `within`. False, and nothing drawn, when
    // `image` is not of premultiplied 32-bit pixels.
    static bool turned(QPainter& painter, QPoint at, const QImage& image, const QTransform& turn,
                       const QRect& within, bool clipIsWithin = false);
    // The premultiplied pen `colour` blended into a 32-bit image through a
    // mask of coverage (a byte a pixel, rows `stride` apart) of `size`, its
    // top left at `at`, within `within`: each pixel as QPainter blends a
    // glyph's coverage of its pen. Each row is followed by at least seven
    // clear bytes.
    static void throughMask(QImage& device, QPoint at, const std::uint8_t* coverage, int stride,
                            QSize size, QRgb colour, const QRect& within);
    // The colour a drawing left over a backdrop, kept for its next fill.
    struct FoundColour {
        QRgb backdrop = 0;
        double opacity = -1;
        int hints = 0;
        std::uint64_t version = ~std::uint64_t(0);
        QRgb colour = 0;
    };
    // What `paint` (drawing `version`) leaves over the plain `backdrop` colour
    // at the painter's opacity and hints, drawing (in the space `toDevice`
    // maps to the device) one colour over all of `area`: found on a row of
    // pixels painted aside, or in `found` when that drawing was found there
    // before, then filled over `area` in one pass that reads nothing of the
    // device. False, and nothing drawn, when the painter does not paint an
    // image or that row is not one opaque colour.
    static bool fillOver(QPainter& painter, const QRect& area, const QColor& backdrop,
                         const QTransform& toDevice, std::uint64_t version,
                         const std::function<void(QPainter&)>& paint, FoundColour& found);
    // The same one colour blended over whatever the painter's image holds in
    // `area` and the engine's system clip, as QPainter blends it over each
    // pixel: its colour found over clear pixels. The painter's own clips must
    // cut nothing inside `area`. False, and nothing drawn, when the painter
    // does not paint an image of 32-bit pixels or that row is not one colour.
    static bool colourOver(QPainter& painter, const QRect& area, const QTransform& toDevice,
                           std::uint64_t version, const std::function<void(QPainter&)>& paint,
                           FoundColour& found);

    // The smallest rectangle that holds every pixel of a 32-bit image that is
    // not clear (zero); empty when all are. Blending a premultiplied image
    // over anything leaves the pixels below its clear ones as they are.
    static QRect drawnBounds(const QImage& image);
    // Whether every pixel of `area` in a 32-bit image is opaque.
    static bool opaque(const QImage& image, const QRect& area);
    // The pixels at the start of `line` (of `n`, at least one) that equal its
    // first, each set to `to`; their count. Drawn pictures are mostly runs of
    // one colour.
    static int recolourRun(QRgb* line, int n, QRgb to);

    // The pixels of `area` from one image into the same place of another of
    // the same size and 32-bit format; false, and nothing copied, otherwise.
    static bool copy(QImage& to, const QImage& from, const QRect& area);
    // The pixels of a 32-bit image within `to` taken from `by` pixels back:
    // each pixel p of `to` gets the one at p - by, as it was before. `by` lies
    // along one axis.
    static void shift(QImage& image, const QRegion& to, QPoint by);

    static constexpr int kBand = 64;
    // Pixels of a fill painted aside to find its colour.
    static constexpr int kProbe = 64;

private:
    // The colour `paint` leaves over `backdrop` on a row of pixels painted
    // aside, or the one `found` holds for it; none when the row is not one colour.
    static std::optional<QRgb> foundColour(QPainter& painter, const QRect& area,
                                           const QColor& backdrop, const QTransform& toDevice,
                                           std::uint64_t version,
                                           const std::function<void(QPainter&)>& paint,
                                           FoundColour& found);
};

}  // namespace platform

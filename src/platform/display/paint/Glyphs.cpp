#include "platform/display/paint/Glyphs.h"

#include "platform/display/paint/Blit.h"
#include "platform/display/paint/EmbeddedFonts.h"
#include "platform/runtime/Log.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QRegion>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// Qt keeps a glyph's coverage at four places between two pixels: a glyph
// whose place is p 64ths past its pixel takes the one of (p + 1) / 16
// quarters, the fifth being one pixel on.
constexpr int kSixtyFourthsAPlace = 16;
// Qt draws glyphs of this many pixels and more as outlines.
constexpr double kLargestKept = 64;
// The masks kept, at most, before they are dropped and made again.
constexpr std::size_t kMostBytes = std::size_t(4) << 20;
// Places past this many pixels are left to Qt (counted in 64ths, they
// would overflow).
constexpr double kFarthest = 1 << 24;
// Glyphs drawn into one strip, at most.
constexpr std::size_t kMostInStrip = 64;
// Fonts seen, at most, before they are forgotten with their masks (each
// size of a font is one).
constexpr std::size_t kMostFonts = 64;

// A glyph's coverage at one place: a byte a pixel, its top left `offset`
// from the whole pixel of the glyph's origin. Each row is followed by clear
// bytes up to eight past the next multiple of eight, so that the blend takes
// eight pixels at a time to its end.
struct Mask {
    QPoint offset;
    QSize size;
    int stride = 0;
    std::vector<std::uint8_t> bits;
    bool usable = true;  // its coverage fitted in the rectangle it was drawn in
};

// Colour glyphs (emoji) are pictures, not coverage of the pen.
bool hasColourGlyphs(const QRawFont& raw) {
    for (const char* table : {"COLR", "CBDT", "sbix", "SVG "})
        if (!raw.fontTable(table).isEmpty()) return true;
    return false;
}

// A glyph wanted at a place, with its key among the masks.
struct Wanted {
    quint32 glyph;
    int place;
    std::uint64_t key;
};

// The whole pixels inside `r`.
QRect pixelsInside(const QRectF& r) {
    const int left = int(std::ceil(r.left())), top = int(std::ceil(r.top()));
    return {QPoint(left, top),
            QPoint(int(std::floor(r.right())) - 1, int(std::floor(r.bottom())) - 1)};
}

// The glyphs of one font drawn by Qt, each at its place, side by side into
// one clear strip (one paint for all), and cut into masks.
std::vector<Mask> rasterise(const QRawFont& raw, const std::vector<Wanted>& wanted,
                            QPainter::RenderHints hints) {
    const int margin = 2 + int(raw.pixelSize() / 6);
    // Each glyph's cell around its origin, which lies inside, a whole pixel
    // or more from the edges: Qt places glyphs at positive places as the
    // frames place them.
    std::vector<QRect> cells;
    cells.reserve(wanted.size());
    int width = 0, above = 1, below = 1;
    for (const Wanted& w : wanted) {
        const QRect inked = raw.boundingRect(w.glyph).toAlignedRect();
        const QRect cell(
            QPoint(std::min(inked.left() - margin, -1), std::min(inked.top() - margin, -1)),
            QPoint(std::max(inked.right() + margin, 1), std::max(inked.bottom() + margin, 1)));
        cells.push_back(cell);
        width += cell.width();
        above = std::max(above, -cell.top());
        below = std::max(below, cell.bottom() + 1);
    }
    // White over clear: each pixel's alpha is the glyph's coverage, as a mask
    // of its own would hold it, and Qt blends into 32-bit pixels fastest.
    QImage strip(width, above + below, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    // Each origin's whole pixel in the strip, the glyph at the last 64th of
    // its place's quarter.
    std::vector<QPoint> origins;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (std::size_t i = 0, x = 0; i < wanted.size(); x += cells[i].width(), ++i) {
        origins.emplace_back(int(x) - cells[i].left(), above);
        const int place = wanted[i].place;
        glyphs.append(wanted[i].glyph);
        positions.append(QPointF(origins.back()) +
                         QPointF(place ? (kSixtyFourthsAPlace * place - 1) / 64.0 : 0, 0));
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    {
        QPainter p(&strip);
        p.setRenderHints(hints);
        p.setPen(Qt::white);
        p.drawGlyphRun(QPointF(), run);
    }
    std::vector<Mask> masks(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const int left = origins[i].x() + cells[i].left();
        const QImage cell(strip.constScanLine(0) + left * 4, cells[i].width(), strip.height(),
                          strip.bytesPerLine(), strip.format());
        const QRect covered = Blit::drawnBounds(cell);
        Mask& m = masks[i];
        if (covered.isEmpty()) continue;
        // Coverage at a cell's edge may be a neighbour's, or cut.
        m.usable = covered.left() > 0 && covered.right() < cell.width() - 1 && covered.top() > 0 &&
                   covered.bottom() < cell.height() - 1;
        m.offset = covered.topLeft() + QPoint(left, 0) - origins[i];
        m.size = covered.size();
        m.stride = (m.size.width() + 7) / 8 * 8 + 8;
        m.bits.assign(std::size_t(m.stride) * m.size.height(), 0);
        for (int y = 0; y < m.size.height(); ++y) {
            const auto* line =
                reinterpret_cast<const QRgb*>(cell.constScanLine(covered.top() + y)) +
                covered.left();
            std::uint8_t* out = m.bits.data() + std::size_t(y) * m.stride;
            for (int x = 0; x < m.size.width(); ++x) {
                out[x] = std::uint8_t(qAlpha(line[x]));
                // Coverage of its own in each channel (a glyph smoothed for
                // a screen's subpixels) or colour is more than a mask holds.
                if (line[x] != out[x] * 0x01010101u) m.usable = false;
            }
        }
    }
    return masks;
}

class Store {
public:
    // The font's slot, or -1 when Qt draws its glyphs.
    int slot(const QRawFont& raw) {
        for (std::size_t i = 0; i < _fonts.size(); ++i)
            if (_fonts[i].raw == raw) return _fonts[i].usable ? int(i) : -1;
        // The fonts kept hold Qt's font engines, which must go while the
        // application still stands.
        if (_released) qAddPostRoutine(release);
        _released = false;
        const bool usable =
            raw.isValid() && raw.pixelSize() < kLargestKept && !hasColourGlyphs(raw);
        _fonts.push_back({raw, usable});
        return usable ? int(_fonts.size() - 1) : -1;
    }

    static std::uint64_t key(int slot, quint32 glyph, int place, QPainter::RenderHints hints) {
        return std::uint64_t(slot) << 48 | std::uint64_t(hints.toInt()) << 40 |
               std::uint64_t(place) << 32 | glyph;
    }
    // The mask kept under `key`, or none.
    const Mask* find(std::uint64_t key) const {
        const auto it = _masks.find(key);
        return it == _masks.end() ? nullptr : &it->second;
    }
    // Makes the masks of the font in `slot` that are wanted (each once).
    void make(int slot, const std::vector<Wanted>& wanted, QPainter::RenderHints hints) {
        for (std::size_t from = 0; from < wanted.size(); from += kMostInStrip) {
            const std::vector<Wanted> some(
                wanted.begin() + std::ptrdiff_t(from),
                wanted.begin() + std::ptrdiff_t(std::min(wanted.size(), from + kMostInStrip)));
            std::vector<Mask> masks = rasterise(_fonts[std::size_t(slot)].raw, some, hints);
            for (std::size_t i = 0; i < some.size(); ++i) {
                _bytes += masks[i].bits.size() + sizeof(Mask);
                _masks.emplace(some[i].key, std::move(masks[i]));
            }
        }
    }
    // Forgets the fonts and their masks once they hold too much; between
    // draws only, while nothing points at them or names their slots.
    void trim() {
        if (_bytes > kMostBytes || _fonts.size() >= kMostFonts) clear();
    }
    void clear() {
        _fonts.clear();
        _masks.clear();
        _bytes = 0;
    }

private:
    struct Font {
        QRawFont raw;
        bool usable = false;
    };
    static void release();

    std::vector<Font> _fonts;
    std::unordered_map<std::uint64_t, Mask> _masks;
    std::size_t _bytes = 0;
    bool _released = true;  // nothing kept that the application's end must release
};

// Painting happens on the one event thread.
Store& store() {
    static Store s;
    return s;
}

void Store::release() {
    store().clear();
    store()._released = true;
}

struct Placed {
    const Mask* mask;
    QPoint at;
};

bool drawGlyphs(QPainter& painter, const QTextLayout& layout, QPointF at, const QColor& colour,
                const QRectF& box, const QRect& within) {
    auto* device = dynamic_cast<QImage*>(painter.device());
    const QTransform t = painter.combinedTransform();
    if (!device || device->devicePixelRatio() != 1 ||
        (device->format() != QImage::Format_ARGB32_Premultiplied &&
         device->format() != QImage::Format_RGB32) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1 || t.type() > QTransform::TxTranslate ||
        !painter.testRenderHint(QPainter::TextAntialiasing) || !layout.formats().isEmpty())
        return false;
    // The engine's system clip (the area a frame paints) cuts it too.
    QRegion writable(within & device->rect());
    if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty())
        writable &= system;
    const QRect inner = pixelsInside(box.translated(t.dx(), t.dy()));
    const QPointF origin = at + QPointF(t.dx(), t.dy());
    const QPainter::RenderHints hints = painter.renderHints();
    Store& s = store();
    s.trim();
    // Each glyph's key and whole pixel; then the masks not yet kept, made
    // font by font; then their places.
    struct Glyph {
        std::uint64_t key;
        QPoint pixel;
    };
    static std::vector<Glyph> glyphs;
    static std::vector<Wanted> wanted;
    glyphs.clear();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.overline() || run.underline() || run.strikeOut()) return false;
        const int slot = s.slot(run.rawFont());
        if (slot < 0) return false;
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        wanted.clear();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const QPointF p = origin + positions[i];
            // Qt counts places in 64ths cut towards zero: as whole pixels
            // floor only for places right of and below the device's corner.
            if (p.x() < 0 || p.y() < 0 || p.x() >= kFarthest || p.y() >= kFarthest) return false;
            const int x = int(p.x() * 64), y = int(p.y() * 64);
            const int sixtyFourths = x & 63;
            const int place = sixtyFourths ? (sixtyFourths + 1) / kSixtyFourthsAPlace : 0;
            const std::uint64_t key = Store::key(slot, indexes[i], place, hints);
            glyphs.push_back({key, QPoint(x >> 6, (y + 32) >> 6)});
            if (!s.find(key) && std::none_of(wanted.begin(), wanted.end(),
                                             [key](const Wanted& w) { return w.key == key; }))
                wanted.push_back({indexes[i], place, key});
        }
        if (!wanted.empty()) s.make(slot, wanted, hints);
    }
    static std::vector<Placed> placed;
    placed.clear();
    for (const Glyph& g : glyphs) {
        const Mask& m = *s.find(g.key);
        if (!m.usable) return false;
        if (m.bits.empty()) continue;
        const QPoint pixel = g.pixel + m.offset;
        if (!inner.contains(QRect(pixel, m.size))) return false;
        placed.push_back({&m, pixel});
    }
    const QRgb pen = colour.rgba64().premultiplied().toArgb32();
    for (const QRect& r : writable)
        for (const Placed& g : placed)
            Blit::throughMask(*device, g.at, g.mask->bits.data(), g.mask->stride, g.mask->size, pen,
                              r);
    return true;
}

// Whether this Qt on this platform draws a sample text as drawGlyphs() does,
// in an opaque and a translucent colour, at places between pixels. One font
// is enough: what glyphs may hold beyond coverage (colour, a screen's
// subpixels) is found glyph by glyph.
bool drawsAsQt() {
    QFont font = EmbeddedFonts::font(u"MetaOTBold"_s).value_or(QGuiApplication::font());
    font.setPixelSize(15);
    QTextLayout layout(u"Korvel's 7 Äpfel 45%"_s, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(220);
    line.setPosition(QPointF(0, 0.4));
    layout.endLayout();
    QImage under(240, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < under.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(under.scanLine(y));
        for (int x = 0; x < under.width(); ++x)
            pixels[x] = qPremultiply(qRgba(x % 256, y * 6, 90, 120 + y * 3));
    }
    const QPointF at(2.3, 0);
    const QRectF box(0, 0, 230, 38);
    auto begin = [](QPainter& p) {
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        p.translate(3.61, 1.27);
    };
    for (const QColor& colour : {QColor(193, 194, 65), QColor(255, 255, 255, 150)}) {
        QImage theirs = under, ours = under;
        {
            QPainter p(&theirs);
            begin(p);
            p.setPen(colour);
            p.setClipRect(box);
            layout.draw(&p, at);
        }
        {
            QPainter p(&ours);
            begin(p);
            if (!drawGlyphs(p, layout, at, colour, box, ours.rect())) return false;
        }
        if (ours != theirs) return false;
    }
    return true;
}

bool checked() {
    static const bool ok = [] {
        const bool same = drawsAsQt();
        if (!same) debugLine(u"text drawn by Qt: its glyphs differ here from the blend's"_s);
        return same;
    }();
    return ok;
}

}  // namespace

bool Glyphs::draw(QPainter& painter, const QTextLayout& layout, QPointF at, const QColor& colour,
                  const QRectF& box, const QRect& within) {
    return checked() && drawGlyphs(painter, layout, at, colour, box, within);
}

bool Glyphs::enabled() {
    return checked();
}

}  // namespace platform

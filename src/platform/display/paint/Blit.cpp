#include "platform/display/paint/Blit.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#define DORV_X86_BLEND 1
#endif

namespace platform {

namespace {
// A copy to whole pixels samples nothing, and Qt blends it almost twice as
// fast without smoothing. (Anti-aliasing stays: it shapes a clip path.)
void plain(QPainter& painter) {
    painter.setTransform(QTransform());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// Pixels are weighed two channels to a 16-bit lane, in blocks of a fixed
// count, so that the compiler's cheapest vectorising takes the loop whole.
constexpr int kLanes = 128;

// Both channels of a lane times `a` (0..255) over 255, rounded as QPainter
// rounds, plus the backdrop's share of each in `k`.
inline std::uint16_t weigh(std::uint16_t v, std::uint16_t a, std::uint16_t k) {
    auto low = std::uint16_t((v & 0xFF) * a), high = std::uint16_t((v >> 8) * a);
    low = std::uint16_t(low + (low >> 8));
    low = std::uint16_t(low + 0x80);
    high = std::uint16_t(high + (high >> 8));
    high = std::uint16_t(high + 0x80);
    return std::uint16_t((low >> 8 | (high & 0xFF00)) + k);
}

// Built also for AVX2, taken at start where the processor has it: SSE2 alone
// cannot keep up with the memory.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define DORV_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define DORV_VECTOR_CLONES
#endif

DORV_VECTOR_CLONES
void weighRow(std::uint16_t* out, const std::uint16_t* in, int lanes, const std::uint16_t* k,
              std::uint16_t a) {
    int i = 0;
    for (; i + kLanes <= lanes; i += kLanes)
        for (int j = 0; j < kLanes; ++j) out[i + j] = weigh(in[i + j], a, k[j]);
    for (; i < lanes; ++i) out[i] = weigh(in[i], a, k[i % kLanes]);
}

#ifdef DORV_X86_BLEND
// weigh() of a channel by `a` is a rounded multiply by a 15-bit fraction,
// which the processor does for 16 channels at once in a third of the steps:
// as fast as the memory. For five alphas no fraction rounds every channel
// value as weigh() does, but the nearest misses by one at a single value,
// which is mended on the way.
struct Multiplier {
    std::int16_t fraction = -1;  // -1: none found
    std::int16_t under = 256;    // the channel value it rounds one too low; 256: none
};

const std::array<Multiplier, 256>& multipliers() {
    static const std::array<Multiplier, 256> table = [] {
        std::array<Multiplier, 256> t;
        for (int a = 0; a < 255; ++a) {
            for (int y = std::max(0, 257 * a / 2 - 3); y <= 257 * a / 2 + 3; ++y) {
                int misses = 0, under = 256;
                for (int c = 0; c < 256 && misses < 2; ++c) {
                    const int diff =
                        weigh(std::uint16_t(c), std::uint16_t(a), 0) - ((c * y + 0x4000) >> 15);
                    if (diff == 0) continue;
                    ++misses;
                    under = diff == 1 ? c : -1;
                }
                if (misses > 1 || under < 0) continue;
                if (t[a].fraction < 0 || under == 256)
                    t[a] = {std::int16_t(y), std::int16_t(under)};
                if (under == 256) break;
            }
        }
        return t;
    }();
    return table;
}

// The tail of a row: the same arithmetic, a channel at a time.
void weighTail(std::uint8_t* out, const std::uint8_t* in, int bytes, const std::uint8_t* share,
               Multiplier m) {
    for (int i = 0; i < bytes; ++i)
        out[i] =
            std::uint8_t(((in[i] * m.fraction + 0x4000) >> 15) + (in[i] == m.under) + share[i % 4]);
}

// The processor's own prefetch follows a row: asking for lines ahead in the
// loop only made a frame longer, by up to a half.
template <bool Mend>
__attribute__((target("avx2"))) void weighRowAvx2(std::uint8_t* out, const std::uint8_t* in,
                                                  int bytes, const std::uint8_t* share,
                                                  Multiplier m) {
    const __m256i zero = _mm256_setzero_si256(), by = _mm256_set1_epi16(m.fraction),
                  under = _mm256_set1_epi8(std::int8_t(m.under));
    std::uint32_t pixel;
    std::memcpy(&pixel, share, 4);
    const __m256i add = _mm256_set1_epi32(int(pixel));
    int i = 0;
    for (; i + 32 <= bytes; i += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        // Unpacked and packed again within each half: the bytes keep their places.
        const __m256i low = _mm256_mulhrs_epi16(_mm256_unpacklo_epi8(v, zero), by);
        const __m256i high = _mm256_mulhrs_epi16(_mm256_unpackhi_epi8(v, zero), by);
        __m256i weighed = _mm256_packus_epi16(low, high);
        // A channel equal to `under` compares to -1, which subtracted adds
        // the missing one: the opacities mended weigh no channel past 247.
        if (Mend) weighed = _mm256_sub_epi8(weighed, _mm256_cmpeq_epi8(v, under));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_add_epi8(weighed, add));
    }
    weighTail(out + i, in + i, bytes - i, share, m);
}

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

void Blit::image(QPainter& painter, QPoint at, const QImage& image, bool opaque) {
    // Opaque premultiplied pixels are the same bytes as pixels without
    // alpha, which Qt copies where it would blend the others.
    const QImage view =
        opaque && painter.opacity() >= 1 && image.format() == QImage::Format_ARGB32_Premultiplied
            ? QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                     QImage::Format_RGB32)
            : QImage();
    const QImage& source = view.isNull() ? image : view;
    painter.save();
    plain(painter);
    for (int y = 0; y < source.height(); y += kBand)
        painter.drawImage(at + QPoint(0, y), source,
                          QRect(0, y, source.width(), std::min(kBand, source.height() - y)));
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

namespace {
// Narrows [lo, hi) to the steps t at which p + t * u lies in [0, n).
void narrow(double p, double u, int n, double& lo, double& hi) {
    if (std::abs(u) < 1e-12) {
        if (p < 0 || p >= n) hi = lo;
        return;
    }
    double a = -p / u, b = (n - p) / u;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// The device pixels of an area mapped back into a turned image: along each
// row, the run of pixels whose centres fall on the image, and the image's
// coordinates under its first pixel, in 16.16 fixed point (they may stray
// past the image's edge by a fraction).
struct Sampling {
    struct Run {
        int first = 0, last = 0;  // pixels of the row, from the area's left
        std::int32_t x = 0, y = 0;
    };
    Sampling(QSize image, QPoint at, const QTransform& back, const QRect& area)
        : size(image),
          at(at),
          back(back),
          area(area),
          ux(back.m11()),
          uy(back.m12()),
          stepX(std::int32_t(std::lround(ux * 65536))),
          stepY(std::int32_t(std::lround(uy * 65536))) {}

    // The run of the area's row `y` (from its top).
    Run row(int y) const {
        const QPointF p = back.map(QPointF(area.left() + 0.5, area.top() + y + 0.5)) - QPointF(at);
        const int width = area.width();
        double lo = 0, hi = width;
        narrow(p.x(), ux, size.width(), lo, hi);
        narrow(p.y(), uy, size.height(), lo, hi);
        Run r;
        r.first = int(std::ceil(std::min(lo, double(width))));
        r.last = int(std::ceil(std::max(hi, double(r.first))));
        r.x = std::int32_t(std::floor((p.x() + r.first * ux) * 65536));
        r.y = std::int32_t(std::floor((p.y() + r.first * uy) * 65536));
        return r;
    }

    QSize size;
    QPoint at;
    QTransform back;
    QRect area;
    double ux, uy;  // one device pixel to the right, in the image
    std::int32_t stepX, stepY;
};

// The premultiplied pixel `x` times `a` (0..255) over 255, each channel
// rounded as QPainter rounds it.
inline QRgb byteMul(QRgb x, std::uint32_t a) {
    std::uint64_t t = ((std::uint64_t(x) | std::uint64_t(x) << 24) & 0x00FF00FF00FF00FF) * a;
    t = (t + ((t >> 8) & 0x00FF00FF00FF00FF) + 0x0080008000800080) >> 8;
    t &= 0x00FF00FF00FF00FF;
    return QRgb(t) | QRgb(t >> 24);
}

// QPainter's source-over of the premultiplied `s` at `a` (0..255) onto `d`.
// A clear pixel leaves `d` as it is, at any `a`.
inline void blendOver(QRgb& d, QRgb s, std::uint32_t a) {
    if (!s) return;
    if (a == 255) {
        d = s >= 0xFF000000 ? s : s + byteMul(d, 255 - qAlpha(s));
        return;
    }
    s = byteMul(s, a);
    d = s + byteMul(d, 255 - qAlpha(s));
}

#ifdef DORV_X86_BLEND
// Each 16-bit channel times the one of `k` over 255, rounded as byteMul().
__attribute__((target("avx2"))) inline __m256i byteMul16(__m256i v, __m256i k) {
    const __m256i t = _mm256_mullo_epi16(v, k);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(0x80)), 8);
}

// QPainter's source-over of eight premultiplied pixels `s` onto `d`, the
// same arithmetic to the bit as blendOver(): s plus d times what s leaves
// through, added as whole pixels.
__attribute__((target("avx2"))) inline __m256i overAvx2(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
    // Each pixel's alpha into the four 16-bit lanes of its channels, as
    // unpacking the low and the high pixels of each half lays them out.
    const __m256i alphaLow =
        _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1, 3,
                         -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i alphaHigh = _mm256_add_epi8(alphaLow, _mm256_set1_epi16(8));
    const __m256i low = byteMul16(_mm256_unpacklo_epi8(d, zero),
                                  _mm256_sub_epi16(full, _mm256_shuffle_epi8(s, alphaLow)));
    const __m256i high = byteMul16(_mm256_unpackhi_epi8(d, zero),
                                   _mm256_sub_epi16(full, _mm256_shuffle_epi8(s, alphaHigh)));
    return _mm256_add_epi32(s, _mm256_packus_epi16(low, high));
}

// blendOver() of eight samples at a time along a row whose samples all lie
// on the image, the same arithmetic to the bit: s at `a`, then s + d times
// what s leaves through. Returns the pixel it stopped at, `fx` and `fy` moved there.
__attribute__((target("avx2"))) int blendSamplesAvx2(QRgb* line, const QRgb* source, int stride,
                                                     std::int32_t& fx, std::int32_t& fy,
                                                     std::int32_t stepX, std::int32_t stepY,
                                                     int from, int to, std::uint32_t a) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i x = _mm256_add_epi32(_mm256_set1_epi32(fx),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(stepX)));
    __m256i y = _mm256_add_epi32(_mm256_set1_epi32(fy),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(stepY)));
    const __m256i byX = _mm256_set1_epi32(8 * stepX), byY = _mm256_set1_epi32(8 * stepY);
    const __m256i rows = _mm256_set1_epi32(stride), zero = _mm256_setzero_si256();
    const __m256i at = _mm256_set1_epi16(std::int16_t(a));
    int i = from;
    for (; i + 8 <= to; i += 8) {
        const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(y, 16), rows),
                                               _mm256_srai_epi32(x, 16));
        __m256i s = _mm256_i32gather_epi32(reinterpret_cast<const int*>(source), index, 4);
        x = _mm256_add_epi32(x, byX);
        y = _mm256_add_epi32(y, byY);
        // Clear samples leave the device as it is.
        if (_mm256_testz_si256(s, s)) continue;
        if (a != 255)
            s = _mm256_packus_epi16(byteMul16(_mm256_unpacklo_epi8(s, zero), at),
                                    byteMul16(_mm256_unpackhi_epi8(s, zero), at));
        auto* out = reinterpret_cast<__m256i*>(line + i);
        _mm256_storeu_si256(out, overAvx2(s, _mm256_loadu_si256(out)));
    }
    fx += (i - from) * stepX;
    fy += (i - from) * stepY;
    return i;
}

// The pen `colour` through the coverage of eight pixels at a time, as
// blendOver() blends it at each coverage; returns the pixel it stopped at.
__attribute__((target("avx2"))) int blendCoverageAvx2(QRgb* line, const std::uint8_t* cover, int n,
                                                      QRgb colour) {
    const __m256i zero = _mm256_setzero_si256();
    // The colour's channels in 16-bit lanes, for the two pixels each unpack holds.
    const __m256i pen = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(colour)), zero);
    // Each pixel's coverage into the four bytes of its channels.
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4,
                                            4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cover + i));
        // Uncovered pixels stay as they are.
        if (_mm_testz_si128(k, k)) continue;
        const __m256i by = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(k), spread);
        const __m256i s = _mm256_packus_epi16(byteMul16(pen, _mm256_unpacklo_epi8(by, zero)),
                                              byteMul16(pen, _mm256_unpackhi_epi8(by, zero)));
        auto* out = reinterpret_cast<__m256i*>(line + i);
        _mm256_storeu_si256(out, overAvx2(s, _mm256_loadu_si256(out)));
    }
    return i;
}
#endif

// The pixels `from`..`to` of a device row (from the area's left, within
// `run`) blended at `a` with the samples of `image` under them. The samples
// move linearly along the row: those that stray past the image's edge lie at
// the run's ends, and are clamped there alone.
void blendRow(QRgb* line, const Sampling& sampling, const Sampling::Run& run, int from, int to,
              const QImage& image, std::uint32_t a) {
    const int w = image.width(), h = image.height(), stride = image.bytesPerLine() / 4;
    const auto* source = reinterpret_cast<const QRgb*>(image.constBits());
    const auto inside = [w, h](std::int32_t fx, std::int32_t fy) {
        return unsigned(fx >> 16) < unsigned(w) && unsigned(fy >> 16) < unsigned(h);
    };
    const auto clamped = [&](std::int32_t fx, std::int32_t fy) {
        return source[std::clamp(fy >> 16, 0, h - 1) * stride + std::clamp(fx >> 16, 0, w - 1)];
    };
    const std::int32_t stepX = sampling.stepX, stepY = sampling.stepY;
    std::int32_t fx = run.x + (from - run.first) * stepX, fy = run.y + (from - run.first) * stepY;
    for (; from < to && !inside(fx, fy); ++from, fx += stepX, fy += stepY)
        blendOver(line[from], clamped(fx, fy), a);
    for (; to > from; --to) {
        const std::int32_t ex = fx + (to - 1 - from) * stepX, ey = fy + (to - 1 - from) * stepY;
        if (inside(ex, ey)) break;
        blendOver(line[to - 1], clamped(ex, ey), a);
    }
    int x = from;
#ifdef DORV_X86_BLEND
    if (hasAvx2()) x = blendSamplesAvx2(line, source, stride, fx, fy, stepX, stepY, from, to, a);
#endif
    for (; x < to; ++x, fx += stepX, fy += stepY)
        blendOver(line[x], source[(fy >> 16) * stride + (fx >> 16)], a);
}

// Where a painter with no clip of its own writes into its image within
// `area`: the engine's system clip (none: the whole image).
QRegion writable(QPainter& painter, const QImage& device, const QRect& area) {
    const QRegion system = painter.paintEngine()->systemClip();
    const QRegion bounds(area & device.rect());
    return system.isEmpty() ? bounds : bounds & system;
}
}  // namespace

bool Blit::turned(QPainter& painter, QPoint at, const QImage& image, const QTransform& turn,
                  const QRect& within, bool clipIsWithin) {
    // Coordinates in the image are kept in 16.16 fixed point.
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.width() > 0x7FFF ||
        image.height() > 0x7FFF)
        return false;
    QRect area = turn.mapRect(QRectF(at, image.size())).toAlignedRect();
    if (!within.isEmpty()) area &= within;
    bool invertible = false;
    const QTransform back = turn.inverted(&invertible);
    if (area.isEmpty() || !invertible) return true;
    const Sampling sampling(image.size(), at, back, area);

    auto* device = dynamic_cast<QImage*>(painter.device());
    if (device && device->devicePixelRatio() == 1 &&
        (device->format() == QImage::Format_ARGB32_Premultiplied ||
         device->format() == QImage::Format_RGB32) &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
        (!painter.hasClipping() || (clipIsWithin && !within.isEmpty()))) {
        // Blended straight into the device, as the painter would blend the
        // sampled pixels at its opacity: in 256ths, then times 255 over 256.
        const int opacity = int(painter.opacity() * 256);
        if (opacity <= 0) return true;
        const std::uint32_t a = opacity >= 256 ? 255 : std::uint32_t(opacity * 255 >> 8);
        // A painter's image is never shared while it paints: this does not detach.
        uchar* bits = device->bits();
        for (const QRect& r : writable(painter, *device, area)) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const Sampling::Run run = sampling.row(y - area.top());
                const int from = std::max(run.first, r.left() - area.left());
                const int to = std::min(run.last, r.right() + 1 - area.left());
                if (from >= to) continue;
                auto* line =
                    reinterpret_cast<QRgb*>(bits + y * device->bytesPerLine()) + area.left();
                blendRow(line, sampling, run, from, to, image, a);
            }
        }
        return true;
    }

    // Otherwise sampled aside, then blended through the painter and its clips.
    const int w = image.width(), h = image.height();
    const auto* source = reinterpret_cast<const QRgb*>(image.constBits());
    const int stride = image.bytesPerLine() / 4;
    const auto clamped = [&](std::int32_t fx, std::int32_t fy) {
        return source[std::clamp(fy >> 16, 0, h - 1) * stride + std::clamp(fx >> 16, 0, w - 1)];
    };
    QImage out(area.size(), QImage::Format_ARGB32_Premultiplied);
    const int width = area.width();
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const Sampling::Run run = sampling.row(y);
        std::fill(line, line + run.first, 0);
        std::fill(line + run.last, line + width, 0);
        std::int32_t fx = run.x, fy = run.y;
        for (int x = run.first; x < run.last; ++x, fx += sampling.stepX, fy += sampling.stepY)
            line[x] = clamped(fx, fy);
    }
    Blit::image(painter, area.topLeft(), out);
    return true;
}

void Blit::throughMask(QImage& device, QPoint at, const std::uint8_t* coverage, int stride,
                       QSize size, QRgb colour, const QRect& within) {
    const QRect limit = within & device.rect();
    const QRect r = QRect(at, size) & limit;
    if (r.isEmpty() || device.depth() != 32) return;
    const int n = r.width();
    // Past the mask's right edge its rows are clear: the last pixels may be
    // blended eight at a time, the clear ones left as they are, where the
    // device has room for them.
    const int blended = (n + 7) / 8 * 8;
    const bool whole =
        r.right() == at.x() + size.width() - 1 && r.left() + blended - 1 <= limit.right();
    const qsizetype line = device.bytesPerLine();
    // A painter's image is never shared while it paints: this does not detach.
    uchar* row = device.bits() + r.top() * line + r.left() * 4;
    const std::uint8_t* cover = coverage + (r.top() - at.y()) * stride + (r.left() - at.x());
    for (int y = r.top(); y <= r.bottom(); ++y, row += line, cover += stride) {
        auto* pixels = reinterpret_cast<QRgb*>(row);
        int x = 0;
#ifdef DORV_X86_BLEND
        if (hasAvx2()) x = blendCoverageAvx2(pixels, cover, whole ? blended : n, colour);
#endif
        for (; x < n; ++x)
            if (cover[x]) blendOver(pixels[x], colour, cover[x]);
    }
}

std::optional<QRgb> Blit::foundColour(QPainter& painter, const QRect& area, const QColor& backdrop,
                                      const QTransform& toDevice, std::uint64_t version,
                                      const std::function<void(QPainter&)>& paint,
                                      FoundColour& found) {
    const FoundColour key{backdrop.rgba(), painter.opacity(), int(painter.renderHints()), version};
    if (key.backdrop == found.backdrop && key.opacity == found.opacity &&
        key.hints == found.hints && key.version == found.version)
        return found.colour;
    // A row of the area's first pixels, painted the same way over the
    // backdrop: long enough that QPainter blends it as it blends long rows.
    static QImage probe(kProbe, 1, QImage::Format_ARGB32_Premultiplied);
    const int width = std::min(area.width(), kProbe);
    probe.fill(backdrop);
    {
        QPainter p(&probe);
        p.setRenderHints(painter.renderHints());
        p.setOpacity(painter.opacity());
        p.setTransform(toDevice * QTransform::fromTranslate(-area.left(), -area.top()));
        paint(p);
    }
    const auto* pixels = reinterpret_cast<const QRgb*>(probe.constBits());
    const QRgb colour = pixels[0];
    if (!std::all_of(pixels, pixels + width, [colour](QRgb c) { return c == colour; }))
        return std::nullopt;
    found = key;
    found.colour = colour;
    return colour;
}

bool Blit::fillOver(QPainter& painter, const QRect& area, const QColor& backdrop,
                    const QTransform& toDevice, std::uint64_t version,
                    const std::function<void(QPainter&)>& paint, FoundColour& found) {
    auto* device = dynamic_cast<QImage*>(painter.device());
    if (!device || device->devicePixelRatio() != 1 || area.isEmpty() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const std::optional<QRgb> colour =
        foundColour(painter, area, backdrop, toDevice, version, paint, found);
    if (!colour || qAlpha(*colour) != 255) return false;
    painter.save();
    painter.setOpacity(1);
    fillUncut(painter, area, QColor::fromRgb(*colour));
    painter.restore();
    return true;
}

namespace {
// Pixels read eight at a time: a block without an early exit, which the
// compiler turns into a few vector steps.
constexpr int kBlock = 8;

bool anyDrawn(const QRgb* pixels) {
    QRgb any = 0;
    for (int i = 0; i < kBlock; ++i) any |= pixels[i];
    return any != 0;
}

QRgb allOf(const QRgb* pixels) {
    QRgb all = ~QRgb(0);
    for (int i = 0; i < kBlock; ++i) all &= pixels[i];
    return all;
}

bool sameAs(const QRgb* pixels, QRgb colour) {
    QRgb differs = 0;
    for (int i = 0; i < kBlock; ++i) differs |= pixels[i] ^ colour;
    return differs == 0;
}

// The first pixel of `line` in [from, to) that is not clear, or `to`.
int firstDrawn(const QRgb* line, int from, int to) {
    while (from + kBlock <= to && !anyDrawn(line + from)) from += kBlock;
    while (from < to && !line[from]) ++from;
    return from;
}

// The last pixel of `line` in [from, to) that is not clear, or from - 1.
int lastDrawn(const QRgb* line, int from, int to) {
    while (to - kBlock >= from && !anyDrawn(line + to - kBlock)) to -= kBlock;
    while (to > from && !line[to - 1]) --to;
    return to - 1;
}
}  // namespace

QRect Blit::drawnBounds(const QImage& image) {
    if (image.depth() != 32) return image.rect();
    const int width = image.width();
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Up to the first pixel drawn, then back from the end to the last
        // one, or to what an earlier row reached.
        const int first = firstDrawn(line, 0, width);
        if (first == width) continue;
        left = std::min(left, first);
        right = std::max(right, lastDrawn(line, std::max(right, first) + 1, width));
        if (top < 0) top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool Blit::opaque(const QImage& image, const QRect& area) {
    if (image.depth() != 32) return false;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + r.left();
        // The alphas of a whole row at once, without an early exit.
        QRgb all = ~QRgb(0);
        int x = 0;
        for (; x + kBlock <= r.width(); x += kBlock) all &= allOf(line + x);
        for (; x < r.width(); ++x) all &= line[x];
        if (qAlpha(all) != 255) return false;
    }
    return !r.isEmpty();
}

int Blit::recolourRun(QRgb* line, int n, QRgb to) {
    const QRgb from = line[0];
    int i = 0;
    for (; i + kBlock <= n && sameAs(line + i, from); i += kBlock)
        for (int k = 0; k < kBlock; ++k) line[i + k] = to;
    for (; i < n && line[i] == from; ++i) line[i] = to;
    return i;
}

bool Blit::copy(QImage& to, const QImage& from, const QRect& area) {
    if (to.size() != from.size() || to.format() != from.format() || to.depth() != 32) return false;
    const QRect r = area & to.rect();
    if (r.isEmpty()) return true;
    // A painter's image is never shared while it paints: this does not detach.
    uchar* bits = to.bits();
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(bits + y * to.bytesPerLine() + r.left() * 4,
                    from.constScanLine(y) + r.left() * 4, r.width() * 4);
    return true;
}

void Blit::shift(QImage& image, const QRegion& to, QPoint by) {
    if (image.depth() != 32 || (by.x() && by.y()) || by.isNull()) return;
    // Each row (or, along a row, each span) is read before anything is
    // written over it: rows and spans are taken from the far side first.
    std::vector<QRect> rects(to.begin(), to.end());
    const bool back = by.y() > 0 || by.x() > 0;
    if (back) std::reverse(rects.begin(), rects.end());
    const QRect bounds = image.rect() & image.rect().translated(by);
    const qsizetype line = image.bytesPerLine();
    uchar* bits = image.bits();
    for (const QRect& area : rects) {
        const QRect r = area & bounds;
        if (r.isEmpty()) continue;
        const std::size_t bytes = std::size_t(r.width()) * 4;
        const qsizetype from = -by.y() * line - by.x() * 4;
        for (int i = 0; i < r.height(); ++i) {
            const int y = by.y() > 0 ? r.bottom() - i : r.top() + i;
            uchar* at = bits + y * line + r.left() * 4;
            std::memmove(at, at + from, bytes);
        }
    }
}

namespace {
// Each row of `r` in the device weighed from `source(y)` (the row's first
// pixel): every channel times `a` over 255, as QPainter rounds it, plus the
// channel of `add`. A source may be the row itself.
template <class Source>
void weighRows(QImage& device, const QRect& r, const Source& source, std::uint16_t a, QRgb add) {
    // A painter's image is never shared while it paints: this does not detach.
    uchar* bits = device.bits();
    const auto line = [&](int y) { return bits + y * device.bytesPerLine() + r.left() * 4; };
    // The added pixel, laid out as pixels lie in memory.
    std::array<QRgb, kLanes / 2> pixels;
    pixels.fill(add);
#ifdef DORV_X86_BLEND
    if (const Multiplier m = multipliers()[a]; m.fraction >= 0 && hasAvx2()) {
        const auto* share = reinterpret_cast<const std::uint8_t*>(pixels.data());
        auto row = m.under == 256 ? weighRowAvx2<false> : weighRowAvx2<true>;
        for (int y = r.top(); y <= r.bottom(); ++y)
            row(line(y), source(y), r.width() * 4, share, m);
        return;
    }
#endif
    std::array<std::uint16_t, kLanes> shares;
    std::memcpy(shares.data(), pixels.data(), sizeof shares);
    for (int y = r.top(); y <= r.bottom(); ++y)
        weighRow(reinterpret_cast<std::uint16_t*>(line(y)),
                 reinterpret_cast<const std::uint16_t*>(source(y)), r.width() * 2, shares.data(),
                 a);
}

bool paintsImage(QPainter& painter) {
    auto* device = dynamic_cast<QImage*>(painter.device());
    return device && device->devicePixelRatio() == 1 &&
           (device->format() == QImage::Format_ARGB32_Premultiplied ||
            device->format() == QImage::Format_RGB32) &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// `n` pixels from `line` set to `pixel`. The processor's string store writes
// whole cache lines without reading them first: where the frame has left the
// cache it takes down to half the time of vector stores, and no longer where
// the frame is still in it.
void setPixels(QRgb* line, std::size_t n, QRgb pixel) {
#if defined(__x86_64__) && defined(__GNUC__)
    asm volatile("rep stosl" : "+D"(line), "+c"(n) : "a"(pixel) : "memory");
#else
    std::fill_n(line, n, pixel);
#endif
}
}  // namespace

void Blit::fillUncut(QPainter& painter, const QRect& area, const QColor& colour) {
    if (!paintsImage(painter) || painter.opacity() < 1 || colour.alpha() != 255)
        return fill(painter, area, colour);
    auto* device = static_cast<QImage*>(painter.device());
    QRegion where(area & device->rect());
    if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty())
        where &= system;
    const QRgb pixel = colour.rgba();
    const qsizetype line = device->bytesPerLine();
    // A painter's image is never shared while it paints: this does not detach.
    uchar* bits = device->bits();
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * line); };
    for (const QRect& r : where) {
        // Rows that follow each other in memory are one run.
        if (r.width() * qsizetype(sizeof(QRgb)) == line) {
            setPixels(row(r.top()), std::size_t(r.width()) * std::size_t(r.height()), pixel);
            continue;
        }
        for (int y = r.top(); y <= r.bottom(); ++y)
            setPixels(row(y) + r.left(), std::size_t(r.width()), pixel);
    }
}

bool Blit::over(QPainter& painter, QPoint at, const QImage& image, const QRect& area,
                const QColor& backdrop) {
    if (!paintsImage(painter) || image.format() != QImage::Format_RGB32) return false;
    auto& device = static_cast<QImage&>(*painter.device());
    const QRect r = area & QRect(at, image.size()) & device.rect();
    if (r.isEmpty()) return true;
    const auto source = [&](int y) {
        return image.constScanLine(y - at.y()) + (r.left() - at.x()) * 4;
    };
    // QPainter's opacity in 256ths, then its source-over of an opaque pixel:
    // the pixel times a, plus the backdrop times 255 - a, each over 255.
    const int opacity = int(painter.opacity() * 256);
    if (opacity >= 256) {
        uchar* bits = device.bits();
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(bits + y * device.bytesPerLine() + r.left() * 4, source(y), r.width() * 4);
        return true;
    }
    const auto a = std::uint16_t(std::max(opacity, 0) * 255 >> 8);
    const auto share = [a](int c) { return weigh(std::uint16_t(c), 255 - a, 0); };
    const QRgb rgb = backdrop.rgb();
    weighRows(device, r, source, a,
              qRgba(share(qRed(rgb)), share(qGreen(rgb)), share(qBlue(rgb)), 255 - a));
    return true;
}

bool Blit::colourOver(QPainter& painter, const QRect& area, const QTransform& toDevice,
                      std::uint64_t version, const std::function<void(QPainter&)>& paint,
                      FoundColour& found) {
    if (!paintsImage(painter) || area.isEmpty()) return false;
    // Over a clear pixel, a premultiplied colour is left as it is.
    const std::optional<QRgb> colour =
        foundColour(painter, area, Qt::transparent, toDevice, version, paint, found);
    if (!colour) return false;
    if (qAlpha(*colour) == 0) return true;
    auto& device = static_cast<QImage&>(*painter.device());
    QRegion where(area & device.rect());
    if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty())
        where &= system;
    // QPainter's source-over of it: the colour, plus each pixel below times
    // what the colour lets through.
    const auto through = std::uint16_t(255 - qAlpha(*colour));
    painter.save();
    painter.setOpacity(1);
    for (const QRect& r : where) {
        if (through == 0) {
            fillUncut(painter, r, QColor::fromRgba(*colour));
            continue;
        }
        const auto row = [&](int y) { return device.constScanLine(y) + r.left() * 4; };
        weighRows(device, r, row, through, *colour);
    }
    painter.restore();
    return true;
}

}  // namespace platform

#include "platform/display/render/EffectLayer.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/paint/Blit.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Each channel through a table: the transform's arithmetic once per level,
// not once per pixel.
void applyColorTransform(QImage& img, const ColorTransform& ct) {
    std::array<std::array<std::uint8_t, 256>, 4> table;
    for (int v = 0; v < 256; ++v) {
        QRgb out = ct.apply(qRgba(v, v, v, v));
        table[0][v] = std::uint8_t(qRed(out));
        table[1][v] = std::uint8_t(qGreen(out));
        table[2][v] = std::uint8_t(qBlue(out));
        table[3][v] = std::uint8_t(qAlpha(out));
    }
    const bool transparentStays = ct.alphaOffset <= 0;
    const int width = img.width(), height = img.height();
    // Drawn content is mostly runs of one colour: the last pixel's answer is
    // kept for the next, and a run is taken whole.
    QRgb lastIn = 0, lastOut = 0;
    bool known = false;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width;) {
            const QRgb px = line[x];
            QRgb out = px;
            if (qAlpha(px) != 0 || !transparentStays) {
                if (!known || px != lastIn) {
                    const QRgb c = qUnpremultiply(px);
                    lastIn = px;
                    lastOut = qPremultiply(qRgba(table[0][qRed(c)], table[1][qGreen(c)],
                                                 table[2][qBlue(c)], table[3][qAlpha(c)]));
                    known = true;
                }
                out = lastOut;
            }
            // A lone pixel (an edge, a glyph) is not worth looking for a run.
            if (x + 1 < width && line[x + 1] == px) {
                x += Blit::recolourRun(line + x, width - x, out);
            } else {
                line[x++] = out;
            }
        }
    }
}

// Running-sum box blur of every channel, `passes` times (3 come close to a Gaussian).
void boxBlur(QImage& img, int rx, int ry, int passes) {
    const int w = img.width(), h = img.height();
    std::vector<QRgb> tmp(std::max(w, h));
    auto blurLine = [&](QRgb* base, int n, int stride, int r) {
        if (r <= 0 || n == 0) return;
        for (int i = 0; i < n; ++i) tmp[i] = base[i * stride];
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](QRgb p, int s) {
            sum[0] += s * qRed(p);
            sum[1] += s * qGreen(p);
            sum[2] += s * qBlue(p);
            sum[3] += s * qAlpha(p);
        };
        const int div = 2 * r + 1;
        for (int i = -r; i <= r; ++i)
            if (i >= 0 && i < n) add(tmp[i], 1);
        for (int i = 0; i < n; ++i) {
            base[i * stride] = qRgba(sum[0] / div, sum[1] / div, sum[2] / div, sum[3] / div);
            int out = i - r, in = i + r + 1;
            if (out >= 0) add(tmp[out], -1);
            if (in < n) add(tmp[in], 1);
        }
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) blurLine(reinterpret_cast<QRgb*>(img.scanLine(y)), w, 1, rx);
        auto* bits = reinterpret_cast<QRgb*>(img.bits());
        int stride = img.bytesPerLine() / 4;
        for (int x = 0; x < w; ++x) blurLine(bits + x, h, stride, ry);
    }
}

QImage withShadow(const QImage& layer, const QImage& result, const DropShadowFilter& s,
                  double scale) {
    QColor c(QRgb(s.color & 0xFFFFFF));
    c.setAlphaF(std::clamp(s.alpha * s.strength, 0.0, 1.0));
    // The shadow's shape: the object's (outer) or what lies outside it (inner).
    QImage shadow(layer.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(s.inner ? c : QColor(Qt::transparent));
    {
        QPainter sp(&shadow);
        if (s.inner) {
            sp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            sp.drawImage(0, 0, result);
        } else {
            sp.drawImage(0, 0, result);
            sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            sp.fillRect(shadow.rect(), c);
        }
    }
    boxBlur(shadow, int(std::round(s.blurX * scale / 2)), int(std::round(s.blurY * scale / 2)),
            std::clamp(s.quality, 1, 3));
    double rad = s.angle * M_PI / 180.0;
    QPointF offset(s.distance * scale * std::cos(rad), s.distance * scale * std::sin(rad));
    if (s.inner) {
        // Laid over the object, only where the object is.
        QImage combined = result;
        QPainter cp(&combined);
        if (s.knockout || s.hideObject) {
            cp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        } else {
            cp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        }
        cp.drawImage(offset, shadow);
        cp.end();
        return combined;
    }
    QImage combined(layer.size(), QImage::Format_ARGB32_Premultiplied);
    combined.fill(Qt::transparent);
    QPainter cp(&combined);
    cp.drawImage(offset, shadow);
    if (s.knockout) {
        cp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        cp.drawImage(0, 0, result);
    } else if (!s.hideObject) {
        cp.drawImage(0, 0, result);
    }
    cp.end();
    return combined;
}

}  // namespace

double EffectLayer::margin(const DisplayObject& o, double scale) {
    double margin = 0;
    for (const auto& s : o.filters())
        margin = std::max(margin, (s.distance + 2 * std::max(s.blurX, s.blurY)) * scale + 2);
    return margin;
}

QImage EffectLayer::apply(QImage layer, const DisplayObject& o, double scale) {
    if (!o.colorTransform().isIdentity()) applyColorTransform(layer, o.colorTransform());
    QImage result = layer;
    for (const auto& s : o.filters()) result = withShadow(layer, result, s, scale);
    return result;
}

}  // namespace platform

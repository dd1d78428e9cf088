/*
 * Paints a tree of display objects depth first: paintStage() and paintObject() set up a Frame, and
 * paintNode() paints an object's own content and then its children over it. An object with filters
 * or a colour transform goes through paintLayer(), which calls paintNode() again to draw it into
 * an offscreen image, works on the pixels and lays the result on the device. Matrices multiply in
 * Qt's order, the left one applied first. Transform and opacity are set outright for each object,
 * not built up on the painter, so the products travel down as arguments.
 */
#include "platform/display/Renderer.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/RenderState.h"
#include "platform/display/Stage.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Passed along one walk down the tree: paintNode() narrows visible in a copy for a clipped
// subtree, and paintLayer() makes a new Frame whose device is the layer image.
struct Frame {
    QTransform rootToDevice;  // for masks, which are placed in the root's space
    QRect device;             // the painter's device rectangle
    QRectF visible;           // what clips leave visible of it, in device pixels
};

// Collects the outlines of the mask and its descendants as one path in device pixels. It uses
// concatenatedMatrix() and not the masked object's matrix, because the mask may sit in another
// branch of the tree.
void addMaskPath(const DisplayObject& o, const QTransform& rootToDevice, QPainterPath& out) {
    QPainterPath local;
    o.addContentOutline(local);
    if (!local.isEmpty()) out.addPath((o.concatenatedMatrix() * rootToDevice).map(local));
    o.forEachChild([&](const DisplayObject& c) { addMaskPath(c, rootToDevice, out); });
}

void applyColorTransform(QImage& img, const ColorTransform& ct) {
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QRgb px = line[x];
            // A clear pixel can only become visible through a positive alpha offset.
            if (qAlpha(px) == 0 && ct.alphaOffset <= 0) continue;
            // The layer holds premultiplied colour, so the pixel is converted to plain channel
            // values for the transform and back.
            line[x] = qPremultiply(ct.apply(qUnpremultiply(px)));
        }
    }
}

// Running-sum box blur of every channel, `passes` times (3 come close to a Gaussian).
void boxBlur(QImage& img, int rx, int ry, int passes) {
    const int w = img.width(), h = img.height();
    std::vector<QRgb> tmp(std::max(w, h));
    auto blurLine = [&](QRgb* base, int n, int stride, int r) {
        if (r <= 0 || n == 0) return;
        // The line is copied because results overwrite pixels that have yet to leave the running
        // sum.
        for (int i = 0; i < n; ++i) tmp[i] = base[i * stride];
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](QRgb p, int s) {
            sum[0] += s * qRed(p);
            sum[1] += s * qGreen(p);
            sum[2] += s * qBlue(p);
            sum[3] += s * qAlpha(p);
        };
        // The divisor stays the same near the ends, so whatever lies beyond the line counts as
        // transparent. With r = 1 a lone alpha of 255 becomes 85 on three pixels.
        const int div = 2 * r + 1;
        for (int i = -r; i <= r; ++i)
            if (i >= 0 && i < n) add(tmp[i], 1);
        for (int i = 0; i < n; ++i) {
            base[i * stride] = qRgba(sum[0] / div, sum[1] / div, sum[2] / div, sum[3] / div);
            // Slides the window from i to i + 1, which keeps the cost per pixel independent of r.
            int out = i - r, in = i + r + 1;
            if (out >= 0) add(tmp[out], -1);
            if (in < n) add(tmp[in], 1);
        }
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) blurLine(reinterpret_cast<QRgb*>(img.scanLine(y)), w, 1, rx);
        auto* bits = reinterpret_cast<QRgb*>(img.bits());
        // Columns are walked in steps of a whole row, counted in pixels of 4 bytes.
        int stride = img.bytesPerLine() / 4;
        for (int x = 0; x < w; ++x) blurLine(bits + x, h, stride, ry);
    }
}

void paintNode(QPainter& p, const DisplayObject& o, const QTransform& parentToDevice,
               double parentAlpha, const Frame& f, bool inLayer);

void paintLayer(QPainter& p, const DisplayObject& o, const QTransform& parentToDevice, double alpha,
                const Frame& f) {
    QTransform toDevice = o.toParentMatrix() * parentToDevice;
    QRectF bounds = toDevice.mapRect(o.localBounds());
    // Brings filter distances and blurs from the root's units to device pixels: a root shown at
    // twice its size has determinant 4 and scale 2. The object's own scale does not enter.
    double scale = std::sqrt(std::abs(f.rootToDevice.determinant()));
    double margin = 0;
    // Room for a shadow around the object. Distance 4 and blur 6 at scale 2 give (4 + 12) * 2 + 2
    // = 34 pixels; three blur passes of radius 6 reach 18 and the offset adds 8, which fits.
    for (const auto& s : o.filters())
        margin = std::max(margin, (s.distance + 2 * std::max(s.blurX, s.blurY)) * scale + 2);
    QRect area = bounds.adjusted(-margin, -margin, margin, margin).toAlignedRect() & f.device;
    if (area.isEmpty()) return;

    // A still subtree in the same place is drawn from its last layer; a mask
    // may change elsewhere in the tree, so masked objects are drawn anew.
    LayerCache& cache = o.layerCache();
    if (!o.mask() && !cache.image.isNull() && cache.area == area && cache.toDevice == toDevice &&
        cache.treeVersion == o.treeVersion()) {
        p.save();
        // area is in device pixels already, so the image is placed without a transform.
        p.setTransform(QTransform());
        p.setOpacity(alpha);
        p.drawImage(area.topLeft(), cache.image);
        p.restore();
        return;
    }

    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHints(p.renderHints());
        // Moves the origin to the layer's corner in both matrices, so that masks, placed through
        // rootToDevice, still line up with the content.
        QTransform shift = QTransform::fromTranslate(-area.left(), -area.top());
        Frame lf{f.rootToDevice * shift, QRect(QPoint(0, 0), area.size()),
                 QRectF(QPoint(0, 0), area.size())};
        // inLayer keeps paintNode() from coming straight back here for the same object;
        // descendants with effects still get layers of their own. Scroll rect and mask are applied
        // in this pass, so the filters see the clipped shape.
        paintNode(lp, o, parentToDevice * shift, 1.0, lf, true);
    }
    // Done before the filters, so a shadow follows the alpha the transform leaves but keeps its
    // own colour.
    if (!o.colorTransform().isIdentity()) applyColorTransform(layer, o.colorTransform());

    QImage result = layer;
    // Each filter works on the outcome of the one before, so their order matters.
    for (const auto& s : o.filters()) {
        QColor c(QRgb(s.color & 0xFFFFFF));
        // Strength multiplies alpha up to full cover: 0.5 at strength 3 gives 1.
        c.setAlphaF(std::clamp(s.alpha * s.strength, 0.0, 1.0));
        // The shadow's shape: the object's (outer) or what lies outside it (inner).
        QImage shadow(layer.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(s.inner ? c : QColor(Qt::transparent));
        {
            QPainter sp(&shadow);
            if (s.inner) {
                // Cuts the object out of the solid colour, which stays where the object is clear.
                sp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
                sp.drawImage(0, 0, result);
            } else {
                sp.drawImage(0, 0, result);
                // Keeps the alpha of what was just drawn and replaces its colours.
                sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
                sp.fillRect(shadow.rect(), c);
            }
        }
        // A blur of 4 at scale 1 gives radius 2, a window of 5 pixels; quality is the number of
        // passes.
        boxBlur(shadow, int(std::round(s.blurX * scale / 2)), int(std::round(s.blurY * scale / 2)),
                std::clamp(s.quality, 1, 3));
        double rad = s.angle * M_PI / 180.0;
        // Device y grows downwards, so angle 0 points right and 90 down: distance 4 at scale 2 and
        // 90 degrees gives (0, 8).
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
            result = combined;
            continue;
        }
        QImage combined(layer.size(), QImage::Format_ARGB32_Premultiplied);
        combined.fill(Qt::transparent);
        QPainter cp(&combined);
        cp.drawImage(offset, shadow);
        // Knockout cuts the object's shape out of the shadow; hideObject leaves the shadow whole
        // and just omits the object.
        if (s.knockout) {
            cp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            cp.drawImage(0, 0, result);
        } else if (!s.hideObject) {
            cp.drawImage(0, 0, result);
        }
        cp.end();
        result = combined;
    }

    p.save();
    p.setTransform(QTransform());
    p.setOpacity(alpha);
    p.drawImage(area.topLeft(), result);
    p.restore();
    // A masked object stores a null image, so its next paint cannot match the cache.
    cache = LayerCache{o.mask() ? QImage() : result, area, toDevice, o.treeVersion()};
}

void paintNode(QPainter& p, const DisplayObject& o, const QTransform& parentToDevice,
               double parentAlpha, const Frame& f, bool inLayer) {
    // A mask only lends its outline through addMaskPath(). Returning here leaves out the whole
    // subtree.
    if (!o.visible() || o.isMask()) return;
    double alpha = parentAlpha * o.alpha();
    if (alpha <= 0) return;
    if (!inLayer && (!o.colorTransform().isIdentity() || !o.filters().empty())) {
        paintLayer(p, o, parentToDevice, alpha, f);
        return;
    }
    QTransform toDevice = o.toParentMatrix() * parentToDevice;
    bool clipped = o.scrollRect() || o.mask();
    Frame inner = f;
    if (clipped) {
        p.save();
        if (o.scrollRect()) {
            p.setTransform(toDevice);
            // The rectangle is read in the painter's current transform, which therefore has to be
            // set first. Intersecting keeps the clips of the ancestors in force.
            p.setClipRect(*o.scrollRect(), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            // For a rotated rectangle this is its bounding box, which may be too large but not too
            // small, so the test below does not drop content that shows.
            inner.visible &= toDevice.mapRect(*o.scrollRect());
        }
        if (o.mask()) {
            QPainterPath path;
            addMaskPath(*o.mask(), f.rootToDevice, path);
            // The path is in device pixels. A mask without any outline leaves an empty visible
            // area, which hides the object and its children.
            p.setTransform(QTransform());
            p.setClipPath(path, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            inner.visible &= path.boundingRect();
        }
    }
    p.setTransform(toDevice);
    p.setOpacity(alpha);
    // Content wholly outside what is visible (a scrolled list's far rows) is skipped.
    QRectF content = o.contentBounds();
    if (!content.isNull() && toDevice.mapRect(content).intersects(inner.visible))
        o.paintContent(p, RenderState{toDevice, alpha});
    // Children are visited even when the object's own content was skipped, as they may lie
    // elsewhere.
    o.forEachChild([&](const DisplayObject& c) { paintNode(p, c, toDevice, alpha, inner, false); });
    if (clipped) p.restore();
}

}  // namespace

void Renderer::paintStage(QPainter& painter, const Stage& stage, const QTransform& stageToDevice) {
    painter.save();
    // Replaces the transform the painter came with, so stageToDevice has to be the full mapping to
    // the device.
    painter.setTransform(stageToDevice);
    painter.fillRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight()),
                     QColor(QRgb(stage.color() & 0xFFFFFF)));
    // Content outside the design screen stays hidden.
    painter.setClipRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight()));
    QRect device = painter.device()
                       ? QRect(0, 0, painter.device()->width(), painter.device()->height())
                       : QRect();
    // Without a paint device the visible area is empty, and no content passes the test in
    // paintNode().
    Frame f{stageToDevice, device,
            QRectF(device) &
                stageToDevice.mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight()))};
    stage.forEachChild(
        [&](const DisplayObject& c) { paintNode(painter, c, stageToDevice, 1.0, f, false); });
    painter.restore();
}

void Renderer::paintObject(QPainter& painter, const DisplayObject& object,
                           const QTransform& parentToDevice, double parentAlpha) {
    QRect device = painter.device()
                       ? QRect(0, 0, painter.device()->width(), painter.device()->height())
                       : QRect();
    // Undoes the parent's matrix, so that the root's space maps to the device consistently with
    // parentToDevice and masks elsewhere in the tree keep their place relative to the object.
    QTransform rootToDevice =
        object.parent() ? object.parent()->concatenatedMatrix().inverted() * parentToDevice
                        : parentToDevice;
    Frame f{rootToDevice, device, QRectF(device)};
    painter.save();
    paintNode(painter, object, parentToDevice, parentAlpha, f, false);
    painter.restore();
}

QImage Renderer::renderStage(const Stage& stage, QSize size) {
    if (size.isEmpty()) size = QSize(stage.stageWidth(), stage.stageHeight());
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                     QPainter::TextAntialiasing);
    // Each axis has its own scale, so a size of another shape stretches the picture: 800 x 600
    // into 1600 x 600 scales by 2 and 1.
    paintStage(p, stage,
               QTransform::fromScale(double(size.width()) / stage.stageWidth(),
                                     double(size.height()) / stage.stageHeight()));
    return img;
}

// Keeps proportions and centres the design. 800 x 600 in 1600 x 900 gets min(2, 1.5) = 1.5 and
// (1600 - 1200) / 2 = 200 free pixels at left and right. translate() comes before scale() so that
// the shift stays in target pixels. Neither design side may be zero, as both are divisors.
QTransform Renderer::letterbox(QSizeF design, QSizeF target) {
    double s = std::min(target.width() / design.width(), target.height() / design.height());
    QTransform m;
    m.translate((target.width() - design.width() * s) / 2,
                (target.height() - design.height() * s) / 2);
    m.scale(s, s);
    return m;
}

}  // namespace platform

#include "platform/display/render/RenderWalk.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/Blit.h"
#include "platform/display/paint/Placement.h"
#include "platform/display/paint/RenderState.h"
#include "platform/display/render/EffectLayer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

double deviceScale(const QTransform& rootToDevice) {
    return std::sqrt(std::abs(rootToDevice.determinant()));
}

bool onWholePixels(const QRectF& r) {
    return r == QRectF(r.toAlignedRect());
}

// The path's area when it is one upright rectangle on whole pixels (a list's
// mask): its clip leaves each pixel whole or cuts it away.
std::optional<QRect> wholePixelRectangle(const QPainterPath& path) {
    const QRectF bounds = path.boundingRect();
    if (path.elementCount() != 5 || !path.elementAt(0).isMoveTo() || bounds.isEmpty() ||
        !onWholePixels(bounds))
        return std::nullopt;
    // Four sides from corner to corner, each along the other axis than the
    // one before, back to the first corner.
    const auto corner = [&bounds](const QPainterPath::Element& e) {
        return (e.x == bounds.left() || e.x == bounds.right()) &&
               (e.y == bounds.top() || e.y == bounds.bottom());
    };
    bool across = path.elementAt(1).y == path.elementAt(0).y;
    for (int i = 1; i < 5; ++i, across = !across) {
        const QPainterPath::Element a = path.elementAt(i - 1), b = path.elementAt(i);
        if (!b.isLineTo() || !corner(b) ||
            (across ? a.y != b.y || a.x == b.x : a.x != b.x || a.y == b.y))
            return std::nullopt;
    }
    const QPainterPath::Element first = path.elementAt(0), last = path.elementAt(4);
    if (first.x != last.x || first.y != last.y) return std::nullopt;
    return bounds.toAlignedRect();
}

void blit(QPainter& p, QPoint at, const QImage& image, double alpha, bool opaque) {
    p.save();
    p.setOpacity(alpha);
    Blit::image(p, at, image, opaque);
    p.restore();
}

}  // namespace

void RenderWalk::addMaskPath(const DisplayObject& o, const QTransform& rootToDevice,
                             QPainterPath& out) {
    QPainterPath local;
    o.addContentOutline(local);
    if (!local.isEmpty()) out.addPath((o.concatenatedMatrix() * rootToDevice).map(local));
    o.forEachChild([&](const DisplayObject& c) { addMaskPath(c, rootToDevice, out); });
}

QRect RenderWalk::layerArea(const DisplayObject& o, const QTransform& toDevice,
                            const QTransform& rootToDevice) {
    const double margin = EffectLayer::margin(o, deviceScale(rootToDevice));
    return toDevice.mapRect(o.localBounds())
        .adjusted(-margin, -margin, margin, margin)
        .toAlignedRect();
}

bool RenderWalk::within(const DisplayObject* o, const DisplayObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

const NodeRecord* RenderWalk::recordOf(const DisplayObject& o) const {
    if (!_records || _layerDepth > 0) return nullptr;
    auto it = _records->find(o.serial());
    return it == _records->end() ? nullptr : &it->second;
}

bool RenderWalk::paintAbove(QPainter& painter, const Stage& stage, const QTransform& stageToDevice,
                            const QRect& area, const DisplayObject& cover) {
    _resumePath.clear();
    for (const DisplayObject* o = cover.parent(); o; o = o->parent()) _resumePath.push_back(o);
    _resumeAt = &cover;
    paintStage(painter, stage, stageToDevice, area);
    const bool met = !_resumeAt;
    _resumeAt = nullptr;
    return met;
}

bool RenderWalk::paintBetween(QPainter& painter, const Stage& stage,
                              const QTransform& stageToDevice, const QRect& area,
                              const DisplayObject& from, const DisplayObject& to) {
    _resumePath.clear();
    for (const DisplayObject* o = from.parent(); o; o = o->parent()) _resumePath.push_back(o);
    _resumeAt = &from;
    bool drew = false;
    const bool stopped = paintBelow(painter, stage, stageToDevice, area, to, drew);
    const bool met = !_resumeAt;
    _resumeAt = nullptr;
    return met && stopped;
}

bool RenderWalk::paintBelow(QPainter& painter, const Stage& stage, const QTransform& stageToDevice,
                            const QRect& area, const DisplayObject& cover, bool& drew) {
    _stopAt = &cover;
    _stopped = _drew = false;
    paintStage(painter, stage, stageToDevice, area);
    const bool met = _stopped;
    drew = _drew;
    _stopAt = nullptr;
    _stopped = false;
    return met;
}

void RenderWalk::paintStage(QPainter& painter, const Stage& stage, const QTransform& stageToDevice,
                            const QRectF& area) {
    const QRectF screen(0, 0, stage.stageWidth(), stage.stageHeight());
    const bool shaped = painter.hasClipping() || stageToDevice.type() > QTransform::TxScale;
    painter.save();
    painter.setTransform(QTransform());
    painter.setClipRect(area, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const QColor background(QRgb(stage.color() & 0xFFFFFF));
    const QRectF onDevice = stageToDevice.mapRect(screen);
    if (stageToDevice.type() <= QTransform::TxScale && QRectF(onDevice.toRect()) == onDevice) {
        const QRect bare = onDevice.toRect() & area.toAlignedRect();
        // The fill waits: a picture that comes first is written over the
        // colour in one pass, and the fill leaves out what it covers.
        if (_resumeAt) {
            // The underlay's pixels hold the background already.
        } else if (_cache)
            _backdrop = Backdrop{background, bare, QRegion(bare)};
        else
            Blit::fill(painter, bare, background);
    }
    painter.setTransform(stageToDevice);
    if (QRectF(onDevice.toRect()) != onDevice && !_resumeAt) painter.fillRect(screen, background);
    // Content outside the design screen stays hidden.
    painter.setClipRect(screen, Qt::IntersectClip);
    QRect device = painter.device()
                       ? QRect(0, 0, painter.device()->width(), painter.device()->height())
                       : QRect();
    Frame f{.rootToDevice = stageToDevice,
            .device = device,
            .visible = area & QRectF(device) & stageToDevice.mapRect(screen),
            .shaped = shaped,
            .partial = shaped};
    stage.forEachChild(
        [&](const DisplayObject& c) { paintNode(painter, c, stageToDevice, 1.0, f, false); });
    fillBackdrop(painter);
    painter.restore();
}

void RenderWalk::fillBackdrop(QPainter& painter) {
    if (!_backdrop) return;
    painter.save();
    painter.setTransform(QTransform());
    painter.setOpacity(1);
    // The stage's own clip: the backdrop may be filled from within a clipped object.
    painter.setClipRect(_backdrop->area);
    for (const QRect& r : _backdrop->bare) Blit::fillUncut(painter, r, _backdrop->colour);
    painter.restore();
    _backdrop.reset();
}

void RenderWalk::paintObject(QPainter& painter, const DisplayObject& object,
                             const QTransform& parentToDevice, double parentAlpha) {
    QRect device = painter.device()
                       ? QRect(0, 0, painter.device()->width(), painter.device()->height())
                       : QRect();
    QTransform rootToDevice =
        object.parent() ? object.parent()->concatenatedMatrix().inverted() * parentToDevice
                        : parentToDevice;
    Frame f{.rootToDevice = rootToDevice,
            .device = device,
            .visible = QRectF(device),
            .shaped = painter.hasClipping(),
            .partial = painter.hasClipping()};
    painter.save();
    paintNode(painter, object, parentToDevice, parentAlpha, f, false);
    painter.restore();
}

void RenderWalk::paintNode(QPainter& p, const DisplayObject& o, const QTransform& parentToDevice,
                           double parentAlpha, const Frame& f, bool layerRoot) {
    if (_stopped) return;
    if (&o == _stopAt) {
        _stopped = true;
        return;
    }
    // Painting from an underlay: what lies before the cover is in its pixels.
    bool below = false;
    if (_resumeAt == &o) {
        _resumeAt = nullptr;
    } else if (_resumeAt) {
        if (std::find(_resumePath.begin(), _resumePath.end(), &o) == _resumePath.end()) return;
        below = true;
    }
    if (!o.visible() || o.isMask()) return;
    double alpha = parentAlpha * o.alpha();
    if (alpha <= 0) return;
    const NodeRecord* record = recordOf(o);
    // Nothing of it lies in the area being painted. When the cover lies
    // within, it is passed here: nothing of the subtree before it, nor of it
    // and what follows it there, is to be drawn.
    if (record && !QRectF(record->subtree).intersects(f.visible)) {
        if (_resumeAt && within(_resumeAt, &o)) _resumeAt = nullptr;
        if (_stopAt && within(_stopAt, &o)) _stopped = true;
        return;
    }
    const bool moving = record && record->moving;
    const QTransform natural = o.toParentMatrix() * parentToDevice;
    const QTransform toDevice = placed(natural, record);
    if (!below && !layerRoot && (!o.colorTransform().isIdentity() || !o.filters().empty())) {
        _drew = true;
        if (fillRecoloured(p, o, toDevice, alpha, f)) return;
        fillBackdrop(p);
        // Its parent's space as the pinned place leaves it.
        const QTransform parent =
            parentToDevice *
            QTransform::fromTranslate(toDevice.dx() - natural.dx(), toDevice.dy() - natural.dy());
        paintLayer(p, o, toDevice, parent, alpha, f, moving);
        return;
    }
    bool clipped = o.scrollRect() || o.mask();
    Frame inner = f;
    // A mask's clip waits until something is drawn under it: a walk that
    // only passes through to the cover, or stops at it, needs none.
    std::optional<QPainterPath> clip;
    if (clipped) {
        inner.clipped = true;
        p.save();
        if (o.scrollRect()) {
            p.setTransform(toDevice);
            p.setClipRect(*o.scrollRect(), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            inner.visible &= toDevice.mapRect(*o.scrollRect());
            if (toDevice.type() > QTransform::TxScale) inner.shaped = inner.partial = true;
        }
        if (o.mask()) {
            if (_layerDepth > 0 && !within(o.mask().get(), _layerRoot)) _foreignMask = true;
            QPainterPath path;
            addMaskPath(*o.mask(), f.rootToDevice, path);
            // Every pixel of what was recorded that may be drawn here (in the
            // area being painted) lies well inside the mask: its clip would
            // leave each one whole, and rasterising it costs more than
            // anything drawn under it.
            const QRectF drawn = record ? QRectF(record->subtree) & f.visible : QRectF();
            inner.visible &= path.boundingRect();
            if (!record || !path.contains(drawn.adjusted(-1, -1, 1, 1))) {
                if (!wholePixelRectangle(path)) inner.partial = true;
                clip = std::move(path);
                inner.shaped = true;
            }
        }
    }
    auto clipNow = [&] {
        if (!clip) return;
        p.setTransform(QTransform());
        p.setClipPath(*clip, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        clip.reset();
    };
    p.setTransform(toDevice);
    p.setOpacity(alpha);
    // Content wholly outside what is visible (a scrolled list's far rows) is skipped.
    QRectF content = o.paintedBounds();
    if (!below && !content.isNull() && toDevice.mapRect(content).intersects(inner.visible)) {
        if (clip) {
            clipNow();
            p.setTransform(toDevice);
        }
        const RenderState state{toDevice,
                                alpha,
                                moving,
                                _cache,
                                _records != nullptr,
                                inner.visible.toAlignedRect(),
                                record && record->travelling,
                                !inner.shaped && onWholePixels(inner.visible)};
        _drew = true;
        // Drawn over the backdrop only where no scroll rectangle or mask cuts it.
        if (!_backdrop || inner.clipped || !o.paintOverBackdrop(p, state, *_backdrop)) {
            fillBackdrop(p);
            o.paintContent(p, state);
        }
    }
    o.forEachChild([&](const DisplayObject& c) {
        if (clip && mayDraw(c, inner)) clipNow();
        paintNode(p, c, toDevice, alpha, inner, false);
    });
    if (clipped) p.restore();
}

bool RenderWalk::fillRecoloured(QPainter& p, const DisplayObject& o, const QTransform& toDevice,
                                double alpha, const Frame& f) {
    const ColorTransform& ct = o.colorTransform();
    // A transform that gives clear pixels a colour would colour the layer's
    // rim too; a faded or translucent result is blended as Qt blends images.
    if (!_cache || alpha < 1 || !o.filters().empty() || o.mask() || o.scrollRect() ||
        ct.alphaOffset > 0 || f.partial || !onWholePixels(f.visible) ||
        toDevice.type() > QTransform::TxScale)
        return false;
    const std::optional<QColor> colour = o.plainRectangleColour();
    if (!colour || colour->alpha() != 255) return false;
    bool children = false;
    o.forEachChild([&children](const DisplayObject& c) { children = children || c.visible(); });
    if (children) return false;
    const QRgb recoloured = ct.apply(colour->rgba());
    const QRectF onDevice = toDevice.mapRect(o.contentBounds());
    if (qAlpha(recoloured) != 255 || !onWholePixels(onDevice)) return false;
    const QRect area = onDevice.toAlignedRect() & f.visible.toAlignedRect();
    // Written over all of its area: the backdrop due there is due no more.
    if (_backdrop) _backdrop->bare -= area;
    p.setOpacity(1);
    Blit::fillUncut(p, area, QColor::fromRgb(recoloured));
    return true;
}

bool RenderWalk::mayDraw(const DisplayObject& o, const Frame& f) const {
    if (_stopped || &o == _stopAt || !o.visible() || o.isMask()) return false;
    if (_resumeAt && _resumeAt != &o &&
        std::find(_resumePath.begin(), _resumePath.end(), &o) == _resumePath.end())
        return false;
    const NodeRecord* record = recordOf(o);
    return !record || QRectF(record->subtree).intersects(f.visible);
}

void RenderWalk::paintLayer(QPainter& p, const DisplayObject& o, const QTransform& toDevice,
                            const QTransform& parentToDevice, double alpha, const Frame& f,
                            bool moving) {
    const QRect whole = layerArea(o, toDevice, f.rootToDevice);
    QRect area = whole & f.device;
    if (area.isEmpty()) return;
    // A layer cut at the device's edge cannot be moved as pixels, and a list
    // that scrolls over the edge would draw it anew every frame. The frame
    // renderer draws a layer of colour alone whole: per pixel, it is the same.
    if (_records && _cache && _layerDepth == 0 && o.filters().empty() && area != whole &&
        std::int64_t(whole.width()) * whole.height() <= kMaxWholeLayerPixels)
        area = whole;

    // A still subtree is drawn from its last layer, in place or, while it
    // moves, moved by whole pixels. A mask may change elsewhere in the tree,
    // so masked objects are drawn anew.
    LayerCache& cache = o.layerCache();
    const bool reusable = _cache && !o.mask() && !cache.image.isNull() &&
                          cache.treeVersion == o.treeVersion() && !cache.masked;
    if (reusable && cache.area == area && cache.toDevice == toDevice) {
        cache.image.touch();
        blit(p, area.topLeft(), cache.image.image(), alpha, cache.opaque);
        return;
    }
    if (reusable && !cache.cut && placement::sameLinear(cache.toDevice, toDevice) &&
        (moving || placement::wholeShift(cache.toDevice, toDevice))) {
        // Only a copy of the whole layer can move: a cut one would show its cut.
        // A whole-pixel shift is exact; a moving copy is snapped.
        const QPoint shift(int(std::lround(toDevice.dx() - cache.toDevice.dx())),
                           int(std::lround(toDevice.dy() - cache.toDevice.dy())));
        cache.image.touch();
        blit(p, cache.area.topLeft() + shift, cache.image.image(), alpha, cache.opaque);
        return;
    }
    if (reusable && !cache.cut && moving && _layerDepth == 0) {
        // Scaled or turned while it moves (a pop-up zooming in): the last
        // layer is drawn so transformed, while its scale stays near the one
        // it was drawn at; the frame after it rests draws it anew.
        const QTransform change = cache.toDevice.inverted() * toDevice;
        const double scale = std::sqrt(std::abs(change.determinant()));
        if (change.type() <= QTransform::TxRotate && scale >= kMinLayerScale &&
            scale <= 1 / kMinLayerScale) {
            cache.image.touch();
            p.save();
            p.setTransform(change);
            p.setOpacity(alpha);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(cache.area.topLeft(), cache.image.image());
            p.restore();
            return;
        }
    }

    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const DisplayObject* outerRoot = _layerRoot;
    const bool outerForeign = _foreignMask;
    _foreignMask = false;
    _layerRoot = &o;
    ++_layerDepth;
    {
        QPainter lp(&layer);
        lp.setRenderHints(p.renderHints());
        QTransform shift = QTransform::fromTranslate(-area.left(), -area.top());
        Frame lf{f.rootToDevice * shift, QRect(QPoint(0, 0), area.size()),
                 QRectF(QPoint(0, 0), area.size())};
        paintNode(lp, o, parentToDevice * shift, 1.0, lf, true);
    }
    --_layerDepth;
    _layerRoot = outerRoot;
    const bool masked = _foreignMask;
    _foreignMask = outerForeign || masked;

    QImage result = EffectLayer::apply(std::move(layer), o, deviceScale(f.rootToDevice));
    // A layer kept that hides all below it (a page's background) is copied,
    // not blended. A plain paint blends what it paints.
    const bool opaque = _cache && Blit::opaque(result, result.rect());
    blit(p, area.topLeft(), result, alpha, opaque);
    // A plain paint leaves the copies of the cached ones alone.
    if (!_cache) return;
    if (o.mask()) {
        cache.image.clear();
        return;
    }
    cache.image.set(std::move(result));
    cache.area = area;
    cache.toDevice = toDevice;
    cache.treeVersion = o.treeVersion();
    cache.masked = masked;
    cache.cut = area != whole;
    cache.opaque = opaque;
}

}  // namespace platform

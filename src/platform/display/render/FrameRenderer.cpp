#include "platform/display/render/FrameRenderer.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/Placement.h"
#include "platform/display/paint/RenderState.h"
#include "platform/display/render/Renderer.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// The mask's outline changes with its place in the root's space and with
// anything in its subtree.
std::uint64_t maskKey(const DisplayObject& mask) {
    const QTransform m = mask.concatenatedMatrix();
    const double values[] = {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()};
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (double d : values) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        mix(bits);
    }
    mix(mask.serial());
    mix(mask.treeVersion());
    mix(mask.contentVersion());
    return h;
}

// Anti-aliased edges and hairlines reach a little past the bounds.
constexpr int kEdge = 2;

}  // namespace

FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

QRegion FrameRenderer::render(const Stage& stage, QSize size, const QTransform& stageToDevice) {
    if (_frame.size() != size) {
        _frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
        _all = true;
    }
    if (stageToDevice != _stageToDevice || stage.color() != _color) _all = true;
    _stageToDevice = stageToDevice;
    _color = stage.color();
    _damage.clear();

    const QRect device(QPoint(0, 0), size);
    const QRectF screen =
        stageToDevice.mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())) &
        QRectF(device);
    std::vector<std::uint64_t> children;
    QRect whole;
    bool unsettled = false;
    stage.forEachChild([&](const DisplayObject& c) {
        children.push_back(c.serial());
        Visit v = visit(c, stageToDevice, 1.0, screen, false, 0);
        whole |= v.subtree;
        unsettled |= v.unsettled;
    });
    compareChildren(_rootChildren, children, 0, device, device);
    _rootChildren = std::move(children);
    _unsettled = unsettled;

    QRegion region = _all ? QRegion(device) : damagedRegion(screen.toAlignedRect());
    if (region.isEmpty()) return region;
    RenderWalk walk(&_records, true);
    QPaintEngine* engine = _frame.paintEngine();
    for (const QRect& area : region) {
        // The area as the painter's whole device: what it rasterises (a mask's
        // clip path, a shape drawn directly) is scanned over the area's rows
        // only, not over the frame's. Pixels inside come out the same.
        engine->setSystemClip(QRegion(area));
        QPainter p(&_frame);
        Renderer::setHints(p);
        // The bars beside a letterboxed screen.
        if (_all) p.fillRect(device, Qt::black);
        walk.paintStage(p, stage, stageToDevice, area);
    }
    engine->setSystemClip(QRegion());
    _all = false;
    return region;
}

QImage FrameRenderer::paintWhole(const Stage& stage) const {
    QImage image(_frame.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    Renderer::setHints(p);
    RenderWalk(&_records, true).paintStage(p, stage, _stageToDevice, QRectF(image.rect()));
    return image;
}

QRegion FrameRenderer::damagedRegion(const QRect& screen) const {
    QRegion region;
    QRect box;
    for (const QRect& r : _damage) box |= r & screen;
    if (box.isEmpty()) return region;
    // Many small areas cost more walks than their gaps are worth.
    if (_damage.size() > 4 * std::size_t(kMaxAreas)) return QRegion(box);
    for (const QRect& r : _damage) region += r & screen;
    if (region.rectCount() > kMaxAreas) return QRegion(box);
    return region;
}

FrameRenderer::Visit FrameRenderer::visit(const DisplayObject& o, const QTransform& parentToDevice,
                                          double parentAlpha, const QRectF& clip, bool forced,
                                          std::uint64_t parent) {
    auto [it, fresh] = _records.try_emplace(o.serial());
    // Stays valid while records are added below: the map never moves its values.
    NodeRecord& r = it->second;
    r.parent = parent;
    const double alpha = parentAlpha * o.alpha();
    if (!o.visible() || o.isMask() || alpha <= 0) {
        hide(r, o.serial());
        return {};
    }
    const QTransform toDevice = o.toParentMatrix() * parentToDevice;
    // A still subtree in the same place and under the same clips: its records stand.
    if (!fresh && !forced && !r.hidden && !r.unsettled && !r.watch &&
        r.treeVersion == o.treeVersion() && r.contentVersion == o.contentVersion() &&
        r.alpha == alpha && r.clip == clip && r.toDevice == toDevice)
        return {r.subtree, false, false};

    const bool known = !fresh && !r.hidden;
    bool maskChanged = false;
    if (const auto& mask = o.mask()) {
        const std::uint64_t key = maskKey(*mask);
        if (!known || key != r.maskKey) {
            QPainterPath path;
            RenderWalk::addMaskPath(*mask, _stageToDevice, path);
            r.maskBounds = path.boundingRect();
            r.maskKey = key;
            maskChanged = true;
        }
    } else {
        r.maskKey = 0;
    }
    if (!o.colorTransform().isIdentity() || !o.filters().empty())
        return visitLayer(o, r, toDevice, alpha, clip, known, forced || maskChanged);

    if (r.layer) {
        // Its layer goes; its children are painted one by one from now on.
        damage(r.drawn);
        r.drawn = QRect();
        r.layer = false;
    }
    QRectF inner = clip;
    if (o.scrollRect()) inner &= toDevice.mapRect(*o.scrollRect());
    if (o.mask()) inner &= r.maskBounds;

    QRect drawn;
    const QRectF content = o.contentBounds();
    if (!content.isNull())
        drawn = toDevice.mapRect(content).toAlignedRect().adjusted(-kEdge, -kEdge, kEdge, kEdge) &
                inner.toAlignedRect();
    const bool moving =
        place(r, o, toDevice, alpha, clip, drawn, known,
              known && r.contentVersion == o.contentVersion(), forced || maskChanged);

    std::vector<std::uint64_t> children;
    QRect subtree = drawn;
    bool watch = o.mask() != nullptr, unsettled = moving;
    const bool childForced = forced || maskChanged;
    const std::uint64_t serial = o.serial();
    o.forEachChild([&](const DisplayObject& c) {
        children.push_back(c.serial());
        // A button's states are not its children: their changes do not reach it.
        if (c.parent() != &o) watch = true;
        Visit v = visit(c, toDevice, alpha, inner, childForced, serial);
        subtree |= v.subtree;
        watch |= v.watch;
        unsettled |= v.unsettled;
    });
    compareChildren(r.children, children, serial, r.subtree, subtree);
    r.children = std::move(children);
    r.subtree = subtree;
    r.watch = watch;
    r.unsettled = unsettled;
    return {subtree, watch, unsettled};
}

FrameRenderer::Visit FrameRenderer::visitLayer(const DisplayObject& o, NodeRecord& r,
                                               const QTransform& toDevice, double alpha,
                                               const QRectF& clip, bool known, bool forced) {
    known = known && r.layer;
    if (!r.layer) {
        // Painted one by one until now: those pixels go, the layer takes over.
        for (std::uint64_t c : r.children) drop(c, o.serial());
        r.children.clear();
        damage(r.subtree);
    }
    const QRect drawn = RenderWalk::layerArea(o, toDevice, _stageToDevice) & clip.toAlignedRect();
    // A layer that shows a mask from elsewhere cannot tell when that changes.
    const bool foreignMask = o.layerCache().masked;
    const bool moving = place(r, o, toDevice, alpha, clip, drawn, known,
                              known && r.treeVersion == o.treeVersion(), forced || foreignMask);
    r.subtree = drawn;
    r.unsettled = moving;
    r.watch = foreignMask || o.mask();
    r.layer = true;
    return {drawn, r.watch, moving};
}

bool FrameRenderer::place(NodeRecord& r, const DisplayObject& o, const QTransform& toDevice,
                          double alpha, const QRectF& clip, const QRect& drawn, bool known,
                          bool same, bool changed) {
    const bool moved = known && r.toDevice != toDevice;
    if (!known || changed || !same || moved || r.moving || r.alpha != alpha || r.drawn != drawn) {
        damage(r.drawn);
        damage(drawn);
    }
    const bool moving =
        moved && same && !drawn.isEmpty() && !placement::wholeShift(r.toDevice, toDevice);
    r.toDevice = toDevice;
    r.clip = clip;
    r.alpha = alpha;
    r.treeVersion = o.treeVersion();
    r.contentVersion = o.contentVersion();
    r.drawn = drawn;
    r.moving = moving;
    r.hidden = false;
    return moving;
}

void FrameRenderer::hide(NodeRecord& r, std::uint64_t serial) {
    damage(r.subtree);
    for (std::uint64_t c : r.children) forget(c, serial);
    const std::uint64_t parent = r.parent;
    r = NodeRecord{};
    r.parent = parent;
    r.hidden = true;
}

void FrameRenderer::drop(std::uint64_t serial, std::uint64_t parent) {
    auto it = _records.find(serial);
    // Moved under another parent, which has recorded it there.
    if (it == _records.end() || it->second.parent != parent) return;
    damage(it->second.subtree);
    forget(serial, parent);
}

void FrameRenderer::forget(std::uint64_t serial, std::uint64_t parent) {
    auto it = _records.find(serial);
    if (it == _records.end() || it->second.parent != parent) return;
    std::vector<std::uint64_t> children = std::move(it->second.children);
    _records.erase(it);
    for (std::uint64_t c : children) forget(c, serial);
}

void FrameRenderer::compareChildren(const std::vector<std::uint64_t>& before,
                                    const std::vector<std::uint64_t>& now, std::uint64_t parent,
                                    const QRect& areaBefore, const QRect& areaNow) {
    if (before == now) return;
    std::vector<std::uint64_t> sortedNow = now, sortedBefore = before;
    std::sort(sortedNow.begin(), sortedNow.end());
    std::sort(sortedBefore.begin(), sortedBefore.end());
    auto in = [](const std::vector<std::uint64_t>& sorted, std::uint64_t id) {
        return std::binary_search(sorted.begin(), sorted.end(), id);
    };
    std::vector<std::uint64_t> keptBefore, keptNow;
    for (std::uint64_t id : before) {
        if (in(sortedNow, id))
            keptBefore.push_back(id);
        else
            drop(id, parent);
    }
    for (std::uint64_t id : now)
        if (in(sortedBefore, id)) keptNow.push_back(id);
    // Children that changed places in the paint order change what covers what.
    if (keptBefore != keptNow) {
        damage(areaBefore);
        damage(areaNow);
    }
}

}  // namespace platform

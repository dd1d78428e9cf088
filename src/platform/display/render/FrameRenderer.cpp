#include "platform/display/render/FrameRenderer.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/Blit.h"
#include "platform/display/paint/HugePages.h"
#include "platform/display/paint/Placement.h"
#include "platform/display/paint/RenderState.h"
#include "platform/display/render/Renderer.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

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

// Whether `a` is painted before `b` or is `b`: an object before its
// descendants, children in their order.
bool paintedFirst(const DisplayObject& a, const DisplayObject& b) {
    std::vector<const DisplayObject*> pa, pb;
    for (const DisplayObject* o = &a; o; o = o->parent()) pa.push_back(o);
    for (const DisplayObject* o = &b; o; o = o->parent()) pb.push_back(o);
    if (pa.back() != pb.back()) return false;
    auto ia = pa.rbegin(), ib = pb.rbegin();
    for (; ia != pa.rend() && ib != pb.rend() && *ia == *ib; ++ia, ++ib) {
    }
    if (ia == pa.rend()) return true;
    if (ib == pb.rend()) return false;
    // Children of the same parent: the one met first is painted first.
    const DisplayObject* parent = *(ia - 1);
    int found = 0;
    parent->forEachChild([&](const DisplayObject& c) {
        if (!found && &c == *ia) found = 1;
        if (!found && &c == *ib) found = 2;
    });
    return found == 1;
}

// Whether anything is drawn before `cover` (set `met` on meeting it).
bool drawsBefore(const DisplayObject& o, const DisplayObject& cover, bool& met) {
    bool draws = false;
    o.forEachChild([&](const DisplayObject& c) {
        if (draws || met) return;
        if (&c == &cover) {
            met = true;
            return;
        }
        if (!c.visible() || c.isMask() || c.alpha() <= 0) return;
        draws = !c.contentBounds().isNull() || !c.colorTransform().isIdentity() ||
                !c.filters().empty() || drawsBefore(c, cover, met);
    });
    return draws;
}

// Anti-aliased edges and hairlines reach a little past the bounds.
constexpr int kEdge = 2;

// The whole pixels inside a rectangle.
QRect interior(const QRectF& r) {
    const QPoint topLeft(int(std::ceil(r.left())), int(std::ceil(r.top())));
    const QPoint end(int(std::floor(r.right())), int(std::floor(r.bottom())));
    return QRect(topLeft, end - QPoint(1, 1));
}

// Whether a path is one upright rectangle.
bool isRect(const QPainterPath& path) {
    const QRectF b = path.boundingRect();
    const QPolygonF polygon = path.toFillPolygon();
    if (polygon.size() > 5) return false;
    for (const QPointF& p : polygon)
        if ((p.x() != b.left() && p.x() != b.right()) || (p.y() != b.top() && p.y() != b.bottom()))
            return false;
    return polygon.size() >= 4;
}

std::int64_t pixelCount(const QRegion& region) {
    std::int64_t n = 0;
    for (const QRect& r : region) n += std::int64_t(r.width()) * r.height();
    return n;
}

}  // namespace

FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

QRegion FrameRenderer::render(const Stage& stage, QSize size, const QTransform& stageToDevice) {
    if (_frame.size() != size) {
        _frame = HugePages::image(size, QImage::Format_ARGB32_Premultiplied);
        // Made and touched once here: the first frame that uses it does not
        // wait for its memory.
        _underlay.pixels = HugePages::image(size, QImage::Format_ARGB32_Premultiplied);
        _underlay.pixels.fill(Qt::transparent);
        _underlay.valid = QRegion();
        _flat = _flatLooked = QRegion();
        _all = true;
    }
    if (stageToDevice != _stageToDevice || stage.color() != _color) _all = true;
    _stageToDevice = stageToDevice;
    _color = stage.color();
    _damage.clear();
    _shifts.clear();
    _still.clear();
    _first = nullptr;
    _orderDamage.clear();
    _below.clear();
    _above.clear();
    _seeded = QRegion();
    _moved = QRegion();
    _coverPath.clear();
    for (const DisplayObject* o = _cover.get(); o && o->stage() == &stage; o = o->parent())
        _coverPath.push_back(o);
    _passed = _coverPath.empty();

    const QRect device(QPoint(0, 0), size);
    const QRectF screen =
        stageToDevice.mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())) &
        QRectF(device);
    std::vector<std::uint64_t> children;
    QRect whole;
    bool unsettled = false;
    stage.forEachChild([&](const DisplayObject& c) {
        children.push_back(c.serial());
        Visit v = visit(c, stageToDevice, 1.0, screen, false, false, 0);
        whole |= v.subtree;
        unsettled |= v.unsettled;
    });
    compareChildren(stage, _rootChildren, children, 0, device, device);
    _rootChildren = std::move(children);
    _unsettled = unsettled;

    QRegion region = _all ? QRegion(device) : damagedRegion(screen.toAlignedRect());
    const DisplayObject* cover = chooseCover(stage, region);
    if (region.isEmpty()) return region;
    const bool fresh = _freshCover;
    const QRegion moved = scroll(stage, cover, screen.toAlignedRect());
    // The frame's pixels moved there are no longer the last frame's.
    _seeded -= moved;
    _moved = moved;
    QRegion rest = region - moved;
    region += moved;
    RenderWalk walk(&_records, true);
    QPaintEngine* engine = _frame.paintEngine();
    for (const QRect& area : areasOf(rest)) {
        // The area as the painter's whole device: what it rasterises (a mask's
        // clip path, a shape drawn directly) is scanned over the area's rows
        // only, not over the frame's. Pixels inside come out the same.
        engine->setSystemClip(QRegion(area));
        QPainter p(&_frame);
        Renderer::setHints(p);
        // The bars beside a letterboxed screen.
        if (_all) p.fillRect(device, Qt::black);
        if (cover && fillUnderlay(stage, area, *cover, fresh)) {
            // Where the underlay was just copied from the frame, the frame holds it still.
            for (const QRect& r : QRegion(area) - _seeded) Blit::copy(_frame, _underlay.pixels, r);
            if (walk.paintAbove(p, stage, stageToDevice, area, *cover)) continue;
        }
        walk.paintStage(p, stage, stageToDevice, area);
    }
    engine->setSystemClip(QRegion());
    _all = false;
    return region;
}

const DisplayObject* FrameRenderer::chooseCover(const Stage& stage, const QRegion& region) {
    const DisplayObject* cover = _cover.get();
    _freshCover = false;
    _seed = false;
    if (!cover || cover->stage() != &stage || _all) {
        cover = _first;
    } else if (_first && _first != cover) {
        if (paintedFirst(*cover, *_first)) {
            // What changes lies above the cover: the underlay rises to it, so
            // that less is painted over it each frame (what lies between would
            // be painted over the underlay anyway), unless this frame repaints
            // little of what it keeps: the cover then stays, as it may change
            // again. A cover with nothing but the background below it keeps
            // nothing.
            if (_coverBare) {
                cover = _first;
            } else if (4 * pixelCount(region) >= pixelCount(_underlay.valid)) {
                raiseUnderlay(stage, *cover, *_first);
                cover = _first;
            }
        } else if (!_coverBare && littleBelow()) {
            // Little changed below it: the cover stays, and the underlay is
            // painted again there.
            for (const QRect& r : _below) {
                _underlay.valid -= r;
                _flat -= r;
                _flatLooked -= r;
            }
        } else {
            cover = _first;
        }
    }
    _seed = !_all && cover && cover == _first;
    if (!cover || cover != _cover.get()) {
        // A new cover starts from the last frame's pixels where they show what
        // lies below it, else it is painted plainly: covers that change every
        // frame would cost a copy more each. With nothing but the background
        // below it, the backdrop's one pass is cheaper than the copy.
        _underlay.valid = QRegion();
        _flat = _flatLooked = QRegion();
        _cover = DisplayRef(const_cast<DisplayObject*>(cover));
        bool met = false;
        _coverBare = cover && !drawsBefore(stage, *cover, met);
        // One that starts to move by whole pixels most often goes on doing so:
        // its pixels can be moved from this frame on, over what lies below it.
        _freshCover = !(cover && !_coverBare && startsShift(*cover));
        return _coverBare ? nullptr : cover;
    }
    // Children that left or moved in the order, before the cover.
    for (const auto& [parent, r] : _orderDamage)
        if (paintedFirst(*parent, *cover)) {
            _underlay.valid -= r;
            _flat -= r;
            _flatLooked -= r;
        }
    return _coverBare ? nullptr : cover;
}

bool FrameRenderer::raiseUnderlay(const Stage& stage, const DisplayObject& cover,
                                  const DisplayObject& to) {
    bool raised = true;
    // Nothing kept yet (its pixels not even made): nothing to raise. Only
    // where what lies between draws does the underlay change: elsewhere its
    // pixels lie below `to` already.
    const std::optional<QRegion> between = drawnBetween(cover, to);
    QRegion raising = _underlay.valid;
    // In one box: the pieces of what lies between overlap, and each would
    // cost a walk of its own.
    if (between) raising &= (_underlay.valid & *between).boundingRect();
    // Where nothing drawn at or after `to` lay, the last frame shows what
    // lies below it: copied, not painted. The rest is painted first, as one
    // box (painting over what the copy brings leaves it as it must be), and
    // the copy laid around it.
    const QRegion shown = shownBelowFirst(raising.boundingRect()) & raising;
    QRegion painting = raising - shown;
    if (painting.rectCount() > kMaxAreas) painting = QRegion(painting.boundingRect()) & raising;
    if (!painting.isEmpty()) {
        QPaintEngine* engine = _underlay.pixels.paintEngine();
        for (const QRect& r : painting) {
            engine->setSystemClip(QRegion(r));
            QPainter p(&_underlay.pixels);
            Renderer::setHints(p);
            raised =
                raised &&
                RenderWalk(&_records, true).paintBetween(p, stage, _stageToDevice, r, cover, to);
        }
        engine->setSystemClip(QRegion());
    }
    for (const QRect& r : shown - painting) Blit::copy(_underlay.pixels, _frame, r);
    // There the frame holds the underlay's pixels still.
    _seeded += shown;
    if (!raised) _underlay.valid = QRegion();
    _flat = _flatLooked = QRegion();
    // It is the new cover's now, whole or (when the walk failed) empty.
    _cover = DisplayRef(const_cast<DisplayObject*>(&to));
    return true;
}

std::optional<QRegion> FrameRenderer::drawnBetween(const DisplayObject& from,
                                                   const DisplayObject& to) const {
    QRegion region;
    bool unknown = false;
    // Whether `to` was met in `o`, adding what `o` draws before it.
    std::function<bool(const DisplayObject&)> walk = [&](const DisplayObject& o) {
        if (&o == &to) return true;
        auto it = _records.find(o.serial());
        if (it == _records.end()) {
            unknown = true;
            return false;
        }
        if (!RenderWalk::within(&to, &o)) {
            region += it->second.subtree;
            return false;
        }
        // Its own drawing lies below its children.
        region += it->second.drawn;
        bool met = false;
        o.forEachChild([&](const DisplayObject& c) { met = met || walk(c); });
        return met;
    };
    auto known = [&]() -> std::optional<QRegion> {
        if (unknown) return std::nullopt;
        return region;
    };
    if (walk(from)) return known();
    // Then what follows it: its later siblings, then its parent's, and on.
    for (const DisplayObject* o = &from; o->parent(); o = o->parent()) {
        bool after = false, met = false;
        o->parent()->forEachChild([&](const DisplayObject& c) {
            if (met) return;
            if (after) met = walk(c);
            after = after || &c == o;
        });
        if (met) return known();
        // Not painted among its parent's children (a button's state).
        if (!after) return std::nullopt;
    }
    return std::nullopt;
}

bool FrameRenderer::littleBelow() const {
    if (_underlay.valid.isEmpty()) return false;
    std::int64_t below = 0;
    for (const QRect& r : _below) below += std::int64_t(r.width()) * r.height();
    const std::int64_t kept = pixelCount(_underlay.valid);
    return 2 * below <= kept;
}

QRegion FrameRenderer::seedable(const QRect& area) const {
    return _seed ? shownBelowFirst(area) : QRegion();
}

QRegion FrameRenderer::shownBelowFirst(const QRect& area) const {
    if (area.isEmpty()) return QRegion();
    QRegion seed(area & _frame.rect());
    seed -= _moved;
    for (const QRect& r : _above)
        if (r.intersects(area)) seed -= r;
    // Children that left or moved in the order: where they lay is unknown.
    for (const auto& [parent, r] : _orderDamage)
        if (r.intersects(area)) seed -= r;
    return seed;
}

bool FrameRenderer::fillUnderlay(const Stage& stage, const QRect& area, const DisplayObject& cover,
                                 bool fresh) {
    QRegion missing = QRegion(area) - _underlay.valid;
    if (missing.isEmpty()) return true;
    const QRegion seeded = seedable(area) & missing;
    missing -= seeded;
    // A new cover is worth a copy only where the last frame holds nearly all
    // that lies below it.
    if (fresh && 8 * pixelCount(missing) > std::int64_t(area.width()) * area.height()) return false;
    for (const QRect& r : seeded) Blit::copy(_underlay.pixels, _frame, r);
    _flat -= seeded;
    _flatLooked -= seeded;
    _underlay.valid += seeded;
    _seeded += seeded;
    // Many small pieces cost more walks than their gaps are worth.
    if (missing.rectCount() > 4 * kMaxAreas) missing = QRegion(missing.boundingRect());
    const QRect screen =
        _stageToDevice.mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())).toRect();
    QPaintEngine* engine = _underlay.pixels.paintEngine();
    for (const QRect& m : missing) {
        engine->setSystemClip(QRegion(m));
        QPainter p(&_underlay.pixels);
        Renderer::setHints(p);
        // The bars beside a letterboxed screen.
        if (!screen.contains(m)) p.fillRect(m, Qt::black);
        bool drew = false;
        const bool met =
            RenderWalk(&_records, true).paintBelow(p, stage, _stageToDevice, m, cover, drew);
        p.end();
        engine->setSystemClip(QRegion());
        if (!met) return false;
        _underlay.valid += m;
        _flat -= m;
        _flatLooked -= m;
    }
    return true;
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
    std::size_t count = _damage.size();
    auto each = [this, &count](auto&& fn) {
        for (const QRect& r : _damage) fn(r);
        for (const Shift& s : _shifts)
            for (const QRect& r : {s.before, s.after})
                if (!r.isEmpty()) fn(r);
    };
    QRegion region;
    QRect box;
    each([&](const QRect& r) { box |= r & screen; });
    if (box.isEmpty()) return region;
    for (const Shift& s : _shifts) count += !s.before.isEmpty() + !s.after.isEmpty();
    // Many small areas cost more walks than their gaps are worth.
    if (count > 4 * std::size_t(kMaxAreas)) return QRegion(box);
    each([&](const QRect& r) { region += r & screen; });
    return region;
}

std::vector<QRect> FrameRenderer::areasOf(const QRegion& region) {
    std::vector<QRect> areas(region.begin(), region.end());
    auto area = [](const QRect& r) { return std::int64_t(r.width()) * r.height(); };
    // The two whose joint box adds the fewest pixels are joined, and what
    // that box overlaps with it, until few enough are left.
    while (areas.size() > std::size_t(kMaxAreas)) {
        std::size_t a = 0, b = 1;
        std::int64_t best = -1;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const std::int64_t added =
                    area(areas[i] | areas[j]) - area(areas[i]) - area(areas[j]);
                if (best < 0 || added < best) {
                    best = added;
                    a = i;
                    b = j;
                }
            }
        areas[a] |= areas[b];
        areas.erase(areas.begin() + std::ptrdiff_t(b));
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < areas.size(); ++i) {
                if (i == a || !areas[i].intersects(areas[a])) continue;
                areas[a] |= areas[i];
                areas.erase(areas.begin() + std::ptrdiff_t(i));
                if (i < a) --a;
                joined = true;
                break;
            }
        }
    }
    return areas;
}

void FrameRenderer::noteFlat(const QRect& r) {
    const QRect a = r & _underlay.pixels.rect();
    if (a.isEmpty()) return;
    const QImage& pixels = _underlay.pixels;
    auto line = [&pixels, &a](int y) {
        return reinterpret_cast<const QRgb*>(pixels.constScanLine(y)) + a.left();
    };
    const QRgb colour = _flat.isEmpty() ? line(a.center().y())[a.width() / 2] : _flatColour;
    // Compared in blocks: most rows hold nothing else.
    constexpr int kBlock = 64;
    const std::vector<QRgb> plain(kBlock, colour);
    auto same = [&plain](const QRgb* p, int n) {
        return std::memcmp(p, plain.data(), std::size_t(n) * sizeof(QRgb)) == 0;
    };
    // The first pixel of the row from `x` on, stepping by `step`, that is not
    // the colour; -1 when there is none.
    const int w = a.width();
    auto firstOther = [&](const QRgb* p) {
        for (int x = 0; x < w; x += kBlock) {
            const int n = std::min(kBlock, w - x);
            if (same(p + x, n)) continue;
            for (int i = x; i < x + n; ++i)
                if (p[i] != colour) return i;
        }
        return -1;
    };
    auto lastOther = [&](const QRgb* p) {
        for (int end = w; end > 0; end -= kBlock) {
            const int n = std::min(kBlock, end);
            if (same(p + end - n, n)) continue;
            for (int i = end - 1; i >= end - n; --i)
                if (p[i] != colour) return i;
        }
        return -1;
    };
    // The columns (a list beside a picture) and the rows that hold nothing
    // but that colour.
    int left = w, right = -1;
    QRegion flat;
    int run = -1;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* p = line(a.top() + y);
        const int first = firstOther(p);
        if (first < 0) {
            if (run < 0) run = y;
            continue;
        }
        if (run >= 0) flat += QRect(a.left(), a.top() + run, w, y - run);
        run = -1;
        left = std::min(left, first);
        right = std::max(right, lastOther(p));
    }
    if (run >= 0) flat += QRect(a.left(), a.top() + run, w, a.height() - run);
    if (right < 0) {
        flat = QRegion(a);
    } else {
        if (left > 0) flat += QRect(a.left(), a.top(), left, a.height());
        if (right < w - 1) flat += QRect(a.left() + right + 1, a.top(), w - 1 - right, a.height());
    }
    if (flat.isEmpty()) return;
    _flatColour = colour;
    _flat += flat;
}

bool FrameRenderer::startsShift(const DisplayObject& o) const {
    for (const Shift& s : _shifts)
        if (s.object == &o) return !s.by.isNull() && !(s.by.x() && s.by.y());
    return false;
}

QRegion FrameRenderer::scroll(const Stage& stage, const DisplayObject* cover, const QRect& screen) {
    const DisplayObject* moved = _first;
    if (_all || !moved || _shifts.empty()) return {};
    // Below it, the underlay's pixels or the stage's colour alone.
    const bool bare = _coverBare && _cover.get() == moved;
    if (!bare && cover != moved) return {};
    const Shift* own = nullptr;
    for (const Shift& s : _shifts)
        if (s.object == moved) {
            own = &s;
            break;
        }
    // Along one axis: rows or columns are moved in order.
    if (!own || own->by.isNull() || (own->by.x() && own->by.y())) return {};
    const QPoint by = own->by;

    // Its clips stand still while it moves; inside them every pixel is
    // either drawn or not, never cut.
    auto recordOf = [this](const DisplayObject& o) -> const NodeRecord* {
        auto it = _records.find(o.serial());
        return it == _records.end() ? nullptr : &it->second;
    };
    const NodeRecord* record = recordOf(*moved);
    if (!record || moved->scrollRect() || (moved->mask() && !record->maskIsRect)) return {};
    QRectF clip = record->clip;
    if (moved->mask()) clip &= record->maskBounds;
    for (const DisplayObject* a = moved->parent(); a; a = a->parent()) {
        if (!a->scrollRect() && !a->mask()) continue;
        const NodeRecord* r = recordOf(*a);
        if (!r || (a->mask() && !r->maskIsRect) ||
            (a->scrollRect() && r->toDevice.type() > QTransform::TxScale))
            return {};
    }
    const QRect inside = interior(clip) & screen;

    // What moved with it, and what else changed or stands still there.
    QRect area;
    QRegion others;
    auto avoid = [&](const QRect& r) {
        if (r.isEmpty()) return;
        others += r;
        others += r.translated(by);
    };
    for (const Shift& s : _shifts) {
        if (s.by == by && RenderWalk::within(s.object, moved)) {
            area |= s.before.translated(by) | s.after;
        } else {
            avoid(s.before);
            avoid(s.after);
        }
    }
    for (const QRect& r : _damage) avoid(r);
    for (const QRect& r : _still) avoid(r);
    area &= inside & inside.translated(by);
    if (area.isEmpty()) return {};
    QRegion pixels = QRegion(area) - others;
    if (!bare) {
        const QRect from = area.translated(-by);
        if (!fillUnderlay(stage, area | from, *cover, false)) return {};
        // Looked at once, where the underlay's pixels are new.
        const QRegion unknown = QRegion(area | from) - _flatLooked;
        for (const QRect& r : unknown) noteFlat(r);
        _flatLooked += unknown;
        pixels &= _flat;
        pixels &= _flat.translated(by);
    }
    if (pixels.isEmpty()) return {};
    Blit::shift(_frame, pixels, by);
    return pixels;
}

void FrameRenderer::pin(NodeRecord& r, const QTransform& local, const QTransform& natural,
                        bool known) {
    // Moving by itself, only its offset changing: drawn at whole pixels
    // from where it was last drawn exactly, so that all it holds moves by
    // whole pixels too.
    if (known && local != r.local && placement::sameLinear(r.toDevice, natural)) {
        if (!r.pinned) r.anchor = QPointF(r.toDevice.dx(), r.toDevice.dy());
        r.pinned = QPointF(r.anchor.x() + std::round(natural.dx() - r.anchor.x()),
                           r.anchor.y() + std::round(natural.dy() - r.anchor.y()));
    } else {
        r.pinned.reset();
    }
    r.local = local;
}

FrameRenderer::Visit FrameRenderer::visit(const DisplayObject& o, const QTransform& parentToDevice,
                                          double parentAlpha, const QRectF& clip, bool forced,
                                          bool parentMoving, std::uint64_t parent) {
    auto [it, fresh] = _records.try_emplace(o.serial());
    // Stays valid while records are added below: the map never moves its values.
    NodeRecord& r = it->second;
    r.parent = parent;
    const double alpha = parentAlpha * o.alpha();
    if (!_passed && &o == _cover.get()) _passed = true;
    if (!o.visible() || o.isMask() || alpha <= 0) {
        if (!r.subtree.isEmpty()) noteDamage(o);
        drewAbove(r.subtree);
        hide(r, o.serial());
        // Where it is while hidden: shown again elsewhere, it moves as it appears.
        r.local = o.toParentMatrix();
        return {};
    }
    const QTransform local = o.toParentMatrix();
    const QTransform natural = local * parentToDevice;
    // A still subtree in the same place and under the same clips: its records stand.
    if (!fresh && !forced && !r.hidden && !r.unsettled && !r.watch && !r.pinned &&
        r.treeVersion == o.treeVersion() && r.contentVersion == o.contentVersion() &&
        r.alpha == alpha && r.clip == clip && r.toDevice == natural && r.local == local) {
        if (_first && !r.subtree.isEmpty()) _still.push_back(r.subtree);
        if (!_passed && std::find(_coverPath.begin(), _coverPath.end(), &o) != _coverPath.end())
            _passed = true;
        drewAbove(r.subtree);
        return {r.subtree, false, false};
    }

    const bool known = !fresh && !r.hidden;
    const bool moving = parentMoving || (known && local != r.local);
    // Shown again turned or moved from where it was hidden (an arm fading in
    // as it swings out): what it holds is first seen as it moves.
    const Appearing appearing(_appearing, !fresh && r.hidden && local != r.local);
    pin(r, local, natural, known);
    r.travelling = moving;
    const QTransform toDevice = RenderWalk::placed(natural, &r);
    bool maskChanged = false;
    if (const auto& mask = o.mask()) {
        const std::uint64_t key = maskKey(*mask);
        if (!known || key != r.maskKey) {
            QPainterPath path;
            RenderWalk::addMaskPath(*mask, _stageToDevice, path);
            r.maskBounds = path.boundingRect();
            r.maskIsRect = isRect(path);
            r.maskKey = key;
            maskChanged = true;
        }
    } else {
        r.maskKey = 0;
    }
    if (!o.colorTransform().isIdentity() || !o.filters().empty())
        return visitLayer(o, r, toDevice, alpha, clip, known, forced || maskChanged, moving);

    if (r.layer) {
        // Its layer goes; its children are painted one by one from now on.
        noteDamage(o);
        drewAbove(r.drawn);
        damage(r.drawn);
        r.drawn = QRect();
        r.layer = false;
    }
    QRectF inner = clip;
    if (o.scrollRect()) inner &= toDevice.mapRect(*o.scrollRect());
    if (o.mask()) inner &= r.maskBounds;

    QRect drawn;
    const QRectF content = o.paintedBounds();
    if (!content.isNull())
        drawn = toDevice.mapRect(content).toAlignedRect().adjusted(-kEdge, -kEdge, kEdge, kEdge) &
                inner.toAlignedRect();
    const bool drawnMoving =
        place(r, o, toDevice, alpha, clip, drawn, known,
              known && r.contentVersion == o.contentVersion(), forced || maskChanged, moving);

    std::vector<std::uint64_t> children;
    QRect subtree = drawn;
    bool watch = o.mask() != nullptr, unsettled = drawnMoving || r.pinned;
    const bool childForced = forced || maskChanged;
    const std::uint64_t serial = o.serial();
    o.forEachChild([&](const DisplayObject& c) {
        children.push_back(c.serial());
        // A button's states are not its children: their changes do not reach it.
        if (c.parent() != &o) watch = true;
        Visit v = visit(c, toDevice, alpha, inner, childForced, moving, serial);
        subtree |= v.subtree;
        watch |= v.watch;
        unsettled |= v.unsettled;
    });
    compareChildren(o, r.children, children, serial, r.subtree, subtree);
    r.children = std::move(children);
    r.subtree = subtree;
    r.watch = watch;
    r.unsettled = unsettled;
    return {subtree, watch, unsettled};
}

FrameRenderer::Visit FrameRenderer::visitLayer(const DisplayObject& o, NodeRecord& r,
                                               const QTransform& toDevice, double alpha,
                                               const QRectF& clip, bool known, bool forced,
                                               bool moving) {
    known = known && r.layer;
    if (!r.layer) {
        // Painted one by one until now: those pixels go, the layer takes over.
        noteDamage(o);
        drewAbove(r.subtree);
        for (std::uint64_t c : r.children) drop(c, o.serial());
        r.children.clear();
        damage(r.subtree);
    }
    const QRect drawn = RenderWalk::layerArea(o, toDevice, _stageToDevice) & clip.toAlignedRect();
    // A layer that shows a mask from elsewhere cannot tell when that changes.
    const bool foreignMask = o.layerCache().masked;
    const bool drawnMoving =
        place(r, o, toDevice, alpha, clip, drawn, known, known && r.treeVersion == o.treeVersion(),
              forced || foreignMask, moving);
    r.subtree = drawn;
    r.unsettled = drawnMoving || r.pinned;
    r.watch = foreignMask || o.mask();
    r.layer = true;
    return {drawn, r.watch, r.unsettled};
}

bool FrameRenderer::place(NodeRecord& r, const DisplayObject& o, const QTransform& toDevice,
                          double alpha, const QRectF& clip, const QRect& drawn, bool known,
                          bool same, bool changed, bool moving) {
    const bool moved = known && r.toDevice != toDevice;
    const bool whole = moved && placement::wholeShift(r.toDevice, toDevice);
    if (!known || changed || !same || moved || r.moving || r.alpha != alpha || r.drawn != drawn) {
        noteDamage(o);
        if (whole && same && !changed && !r.moving && r.alpha == alpha && r.clip == clip) {
            shifted(o, r.drawn, drawn,
                    QPoint(int(std::lround(toDevice.dx() - r.toDevice.dx())),
                           int(std::lround(toDevice.dy() - r.toDevice.dy()))));
        } else {
            damage(r.drawn);
            damage(drawn);
        }
    } else if (_first && !drawn.isEmpty()) {
        _still.push_back(drawn);
    }
    drewAbove(r.drawn);
    // First seen turned as what holds it appears moving: drawn as moving
    // content (from a copy made upright), exactly once it rests.
    const bool turning =
        _appearing && !known && !drawn.isEmpty() && toDevice.type() > QTransform::TxScale;
    const bool drawnMoving = (moving && moved && same && !drawn.isEmpty() && !whole) || turning;
    r.toDevice = toDevice;
    r.clip = clip;
    r.alpha = alpha;
    r.treeVersion = o.treeVersion();
    r.contentVersion = o.contentVersion();
    r.drawn = drawn;
    r.moving = drawnMoving;
    r.hidden = false;
    return drawnMoving;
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

void FrameRenderer::compareChildren(const DisplayObject& parent,
                                    const std::vector<std::uint64_t>& before,
                                    const std::vector<std::uint64_t>& now, std::uint64_t serial,
                                    const QRect& areaBefore, const QRect& areaNow) {
    if (before == now) return;
    const DisplayObject* outer = _comparing;
    _comparing = &parent;
    compareOrder(before, now, serial, areaBefore, areaNow);
    _comparing = outer;
}

void FrameRenderer::compareOrder(const std::vector<std::uint64_t>& before,
                                 const std::vector<std::uint64_t>& now, std::uint64_t parent,
                                 const QRect& areaBefore, const QRect& areaNow) {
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

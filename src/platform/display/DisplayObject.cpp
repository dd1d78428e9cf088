/*
 * Implements the common base of the nodes in the display tree: placement, bounds, hit tests, event
 * dispatch, change tracking and per-frame ticks. Setters store a value and then report the change
 * up the parent chain, which raises version counters on the way and marks the stage dirty if the
 * root is one. Geometry is computed on demand by multiplying matrices from the object up to its
 * root, so nothing here has to be refreshed after a move. Objects that want frames enrol in one
 * shared ticker, and their _inFrameTicker flag has to agree with its member list.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/RenderState.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QJsonArray>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform {

namespace {
std::int64_t g_liveDisplayObjects = 0;
// Only ever counts up, so a serial is not given out again after its object dies; the first object
// gets 1.
std::uint64_t g_serials = 0;
}  // namespace

// Calls frameTick on every object that listens to ENTER_FRAME or asked for
// frames; holds the scheduler's frame only while it has members.
class FrameTicker : public Single<FrameTicker> {
public:
    static constexpr const char* kSingletonError = "FrameTicker exists once per run";

    // Flags are cleared so that objects outliving the ticker do not look for it in their
    // destructors. The frame task has to go as well, since its callback captures this.
    ~FrameTicker() {
        for (auto& ref : _members)
            if (auto* o = ref.get()) o->_inFrameTicker = false;
        if (_task) Context::current().scheduler().removeFrame(_task);
    }
    void add(DisplayObject* o) {
        _members.emplace_back(o);
        if (!_task) _task = Context::current().scheduler().onFrame([this] { tick(); });
    }
    // Drops the object and, in the same pass, references whose object is already gone. Once the
    // list is empty the scheduler task is given back; the zero in _task lets a later add()
    // register a new one.
    void remove(DisplayObject* o) {
        _members.erase(std::remove_if(_members.begin(), _members.end(),
                                      [o](const DisplayRef& r) { return r.get() == o || !r; }),
                       _members.end());
        if (_members.empty() && _task) {
            Context::current().scheduler().removeFrame(_task);
            _task = 0;
        }
    }

private:
    // Handlers may add or remove members, which would upset a loop over _members itself, so a copy
    // is walked. An object removed during the tick is skipped by its cleared flag, and one added
    // during it waits for the next frame.
    void tick() {
        auto snapshot = _members;
        for (auto& ref : snapshot) {
            DisplayObject* o = ref.get();
            if (!o || !o->_inFrameTicker) continue;
            // Holds the object through its own handler, which may drop the last other owner. It is
            // null for an object not owned by a shared_ptr.
            auto keep = o->sharedAs();
            o->frameTick();
        }
    }
    std::vector<DisplayRef> _members;
    TaskId _task = 0;
};

DisplayObject::DisplayObject() : _serial(++g_serials) {
    ++g_liveDisplayObjects;
}

DisplayObject::~DisplayObject() {
    // The ticker belongs to the current run, so it is looked up only while there is one, and may
    // be missing even then.
    if (_inFrameTicker && Context::hasCurrent())
        if (auto* ticker = Context::current().findSingle<FrameTicker>()) ticker->remove(this);
    if (_mask) --_mask->_maskUsers;
    --g_liveDisplayObjects;
}

std::int64_t DisplayObject::liveCount() {
    return g_liveDisplayObjects;
}

void DisplayObject::setX(double v) {
    if (v == _x) return;
    _x = v;
    invalidatePlacement();
}

void DisplayObject::setY(double v) {
    if (v == _y) return;
    _y = v;
    invalidatePlacement();
}

void DisplayObject::setScaleX(double v) {
    if (v == _scaleX) return;
    _scaleX = v;
    invalidatePlacement();
}

void DisplayObject::setScaleY(double v) {
    if (v == _scaleY) return;
    _scaleY = v;
    invalidatePlacement();
}

// Brings the angle into range before comparing: 270 becomes -90, -190 becomes 170, and 360 on an
// unturned object changes nothing. Both 180 and -180 are kept as they are.
void DisplayObject::setRotation(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    if (r == _rotation) return;
    _rotation = r;
    invalidatePlacement();
}

void DisplayObject::setAlpha(double v) {
    if (v == _alpha) return;
    _alpha = v;
    invalidatePlacement();
}

void DisplayObject::setVisible(bool v) {
    if (v == _visible) return;
    _visible = v;
    invalidatePlacement();
}

// Measures the upright box around the transformed bounds, so a 100 by 50 object turned by 90
// degrees is 50 wide.
double DisplayObject::width() const {
    return toParentMatrix().mapRect(localBounds()).width();
}

double DisplayObject::height() const {
    return toParentMatrix().mapRect(localBounds()).height();
}

// Without content there is no width to divide by, and the call does nothing. Unturned, the scale
// follows from the unscaled bounds: 100 wanted over bounds of 50 gives a scale of 2, whatever it
// was before.
void DisplayObject::setWidth(double w) {
    QRectF lb = localBounds();
    if (lb.width() <= 0) return;
    if (_rotation == 0) {
        setScaleX(w / lb.width());
    } else {
        double current = width();
        if (current > 0) setScaleX(_scaleX * w / current);
    }
}

void DisplayObject::setHeight(double h) {
    QRectF lb = localBounds();
    if (lb.height() <= 0) return;
    if (_rotation == 0) {
        setScaleY(h / lb.height());
    } else {
        double current = height();
        if (current > 0) setScaleY(_scaleY * h / current);
    }
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (ct == _colorTransform) return;
    _colorTransform = ct;
    invalidate();
}

void DisplayObject::setFilters(std::vector<DropShadowFilter> filters) {
    if (filters == _filters) return;
    _filters = std::move(filters);
    invalidate();
}

void DisplayObject::setScrollRect(std::optional<QRectF> rect) {
    if (rect == _scrollRect) return;
    _scrollRect = rect;
    invalidate();
}

// The user count is what makes isMask() true, and one object may mask several others, so each
// assignment gives back the old count before taking the new one. Old and new mask are both
// invalidated because they start or stop being drawn themselves.
void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) return;
    if (_mask) {
        --_mask->_maskUsers;
        _mask->invalidate();
    }
    _mask = std::move(mask);
    if (_mask) {
        ++_mask->_maskUsers;
        _mask->invalidate();
    }
    invalidate();
}

Stage* DisplayObject::stage() const {
    const DisplayObject* r = root();
    return r->_isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(r)) : nullptr;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* r = this;
    while (r->_parent) r = r->_parent;
    return r;
}

// QTransform puts each further step in front, so a point is scaled first, then turned, then moved:
// with x 10 and scaleX 2, local 3 lands on 16.
QTransform DisplayObject::localMatrix() const {
    QTransform m;
    m.translate(_x, _y);
    if (_rotation != 0) m.rotate(_rotation);
    if (_scaleX != 1 || _scaleY != 1) m.scale(_scaleX, _scaleY);
    return m;
}

QTransform DisplayObject::toParentMatrix() const {
    QTransform m = localMatrix();
    // Applied to a point before the scale and rotation, so the rectangle's top left corner lands
    // on the object's position.
    if (_scrollRect) m.translate(-_scrollRect->x(), -_scrollRect->y());
    return m;
}

QTransform DisplayObject::concatenatedMatrix() const {
    QTransform m = toParentMatrix();
    // The left factor acts first, so the walk goes from the inside out. A child at x 10 in a root
    // at x 5 with scale 2 has its origin at 10 * 2 + 5 = 25.
    for (const DisplayObject* p = _parent; p; p = p->_parent) m = m * p->toParentMatrix();
    return m;
}

QPointF DisplayObject::localToGlobal(QPointF local) const {
    return concatenatedMatrix().map(local);
}

// A scale of 0 anywhere up the chain leaves no inverse; the answer is then the origin.
QPointF DisplayObject::globalToLocal(QPointF global) const {
    bool ok = false;
    QTransform inv = concatenatedMatrix().inverted(&ok);
    return ok ? inv.map(global) : QPointF();
}

double DisplayObject::mouseX() const {
    Stage* s = stage();
    return s ? globalToLocal(s->pointer()).x() : 0;
}

double DisplayObject::mouseY() const {
    Stage* s = stage();
    return s ? globalToLocal(s->pointer()).y() : 0;
}

QRectF DisplayObject::localBounds() const {
    QRectF r = contentBounds();
    forEachChild([&](const DisplayObject& child) {
        QRectF cb = child.localBounds();
        if (cb.isNull()) return;
        cb = child.toParentMatrix().mapRect(cb);
        r = r.isNull() ? cb : r.united(cb);
    });
    // Replaces the union instead of clipping it: the bounds are the whole scroll rectangle even
    // where the content is smaller.
    if (_scrollRect) r = *_scrollRect;
    if (_mask) {
        // Goes through the root's space, since the mask may sit elsewhere in the tree.
        QTransform toThis = _mask->concatenatedMatrix() * concatenatedMatrix().inverted();
        r = r.intersected(toThis.mapRect(_mask->localBounds()));
    }
    return r;
}

QRectF DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    QTransform m = concatenatedMatrix();
    if (targetSpace) m = m * targetSpace->concatenatedMatrix().inverted();
    QRectF lb = localBounds();
    // An object without bounds still has a place, so callers get a zero-size box at its origin in
    // the target space.
    if (lb.isNull()) {
        QPointF origin = m.map(QPointF());
        return QRectF(origin, QSizeF(0, 0));
    }
    return m.mapRect(lb);
}

bool DisplayObject::hitContent(QPointF local, bool) const {
    return contentBounds().contains(local);
}

void DisplayObject::addContentOutline(QPainterPath& path) const {
    QRectF b = contentBounds();
    if (!b.isEmpty()) path.addRect(b);
}

namespace {
// Clips are tested before content, as a point outside the scroll rectangle or the mask misses the
// descendants too. Children serving as masks are passed over because they are not drawn.
bool hitShape(const DisplayObject& o, QPointF global) {
    QPointF local = o.globalToLocal(global);
    if (o.scrollRect() && !o.scrollRect()->contains(local)) return false;
    if (o.mask() && !o.mask()->hitTestPoint(global.x(), global.y(), true)) return false;
    if (o.hitContent(local, true)) return true;
    bool hit = false;
    o.forEachChild([&](const DisplayObject& child) {
        // forEachChild cannot be stopped early, so the flag turns the remaining calls into no-ops.
        if (!hit && !child.isMask()) hit = hitShape(child, global);
    });
    return hit;
}
}  // namespace

bool DisplayObject::hitTestPoint(double globalX, double globalY, bool shapeFlag) const {
    QPointF p(globalX, globalY);
    if (!shapeFlag) return getBounds(nullptr).contains(p);
    return hitShape(*this, p);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    QRectF a = getBounds(nullptr), b = other.getBounds(nullptr);
    // Touching edges do not overlap; a zero-size box overlaps nothing.
    return a.intersects(b);
}

// Collects the ancestors, nearest first, before any handler runs, so reparenting in a handler does
// not alter the route. The keep list owns them until dispatchAlong returns, because the chain
// holds bare pointers.
bool DisplayObject::dispatchEvent(Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> keep;
    std::vector<EventDispatcher*> chain;
    if (auto self = weak_from_this().lock()) keep.push_back(std::move(self));
    for (DisplayObject* p = _parent; p; p = p->_parent) {
        chain.push_back(p);
        if (auto held = p->weak_from_this().lock()) keep.push_back(std::move(held));
    }
    return dispatchAlong(event, chain);
}

bool DisplayObject::willTrigger(const QString& type) const {
    for (const DisplayObject* o = this; o; o = o->_parent)
        if (o->hasEventListener(type)) return true;
    return false;
}

void DisplayObject::describe(QJsonObject& out) const {
    out[u"type"_s] = typeName();
    if (!_name.isEmpty()) out[u"name"_s] = _name;
    out[u"x"_s] = _x;
    out[u"y"_s] = _y;
    // Scale and rotation are left out at their defaults, so a missing key means 1 or 0.
    if (_scaleX != 1) out[u"scaleX"_s] = _scaleX;
    if (_scaleY != 1) out[u"scaleY"_s] = _scaleY;
    if (_rotation != 0) out[u"rotation"_s] = _rotation;
    out[u"visible"_s] = _visible;
    out[u"alpha"_s] = _alpha;
}

QJsonObject DisplayObject::dumpTree() const {
    QJsonObject out;
    describe(out);
    QJsonArray children;
    forEachChild([&](const DisplayObject& child) { children.append(child.dumpTree()); });
    if (!children.isEmpty()) out[u"children"_s] = children;
    return out;
}

void DisplayObject::invalidate() const {
    ++_treeVersion;
    ++_contentVersion;
    invalidatePlacement();
}

// Raises the tree version of the ancestors but not of the object itself. Moving a sprite inside a
// box on the stage changes the versions of box and stage, while the sprite's stays; invalidate()
// raises the sprite's own two first.
void DisplayObject::invalidatePlacement() const {
    const DisplayObject* r = this;
    while (r->_parent) {
        r = r->_parent;
        ++r->_treeVersion;
    }
    if (r->_isStage) static_cast<Stage*>(const_cast<DisplayObject*>(r))->markDirty();
}

// Made on first use. The reference is good only until releaseRenderCaches(), which destroys the
// cache.
LayerCache& DisplayObject::layerCache() const {
    if (!_layerCache) _layerCache = std::make_unique<LayerCache>();
    return *_layerCache;
}

void DisplayObject::releaseRenderCaches() const {
    _layerCache.reset();
}

void DisplayObject::frameTick() {
    if (hasEventListener(DisplayEvent::ENTER_FRAME)) {
        Event e(DisplayEvent::ENTER_FRAME);
        EventDispatcher::dispatchEvent(e);  // a broadcast: no capture or bubble
    }
}

void DisplayObject::setFrameDriven(bool on) {
    _frameDriven = on;
    updateFrameMembership();
}

void DisplayObject::listenersChanged(const QString& type) {
    if (type == DisplayEvent::ENTER_FRAME) updateFrameMembership();
}

// Two reasons can ask for frames, so dropping the last listener keeps a frame-driven object
// enrolled. The comparison with the flag prevents a second entry in the ticker. Without a current
// context nothing changes, the flag included.
void DisplayObject::updateFrameMembership() {
    bool want = _frameDriven || hasEventListener(DisplayEvent::ENTER_FRAME);
    if (want == _inFrameTicker || !Context::hasCurrent()) return;
    _inFrameTicker = want;
    auto& ticker = FrameTicker::instance();
    if (want)
        ticker.add(this);
    else
        ticker.remove(this);
}

// Defined here because the cast needs the complete DisplayObject type, which the event header only
// declares. Null when the target is some other kind of dispatcher.
DisplayObject* MouseEvent::targetObject() const {
    return dynamic_cast<DisplayObject*>(target());
}

DisplayObject* MouseEvent::currentTargetObject() const {
    return dynamic_cast<DisplayObject*>(currentTarget());
}

}  // namespace platform

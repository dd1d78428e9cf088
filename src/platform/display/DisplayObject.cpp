#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/RenderState.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QJsonArray>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
std::int64_t g_liveDisplayObjects = 0;
std::uint64_t g_serials = 0;
}  // namespace

// Calls frameTick on every object that listens to ENTER_FRAME or asked for
// frames; holds the scheduler's frame only while it has members.
class FrameTicker : public Single<FrameTicker> {
public:
    static constexpr const char* kSingletonError = "FrameTicker exists once per run";

    ~FrameTicker() {
        for (auto& ref : members_)
            if (auto* o = ref.get()) o->inFrameTicker_ = false;
        if (task_) Context::current().scheduler().removeFrame(task_);
    }
    void add(DisplayObject* o) {
        members_.emplace_back(o);
        if (!task_) task_ = Context::current().scheduler().onFrame([this] { tick(); });
    }
    void remove(DisplayObject* o) {
        members_.erase(std::remove_if(members_.begin(), members_.end(),
                                      [o](const DisplayRef& r) { return r.get() == o || !r; }),
                       members_.end());
        if (members_.empty() && task_) {
            Context::current().scheduler().removeFrame(task_);
            task_ = 0;
        }
    }

private:
    void tick() {
        auto snapshot = members_;
        for (auto& ref : snapshot) {
            DisplayObject* o = ref.get();
            if (!o || !o->inFrameTicker_) continue;
            auto keep = o->sharedAs();
            o->frameTick();
        }
    }
    std::vector<DisplayRef> members_;
    TaskId task_ = 0;
};

DisplayObject::DisplayObject() : _serial(++g_serials) {
    ++g_liveDisplayObjects;
}

DisplayObject::~DisplayObject() {
    if (inFrameTicker_ && Context::hasCurrent())
        if (auto* ticker = Context::current().findSingle<FrameTicker>()) ticker->remove(this);
    if (mask_) --mask_->maskUsers_;
    --g_liveDisplayObjects;
}

std::int64_t DisplayObject::liveCount() {
    return g_liveDisplayObjects;
}

void DisplayObject::setX(double v) {
    if (v == x_) return;
    x_ = v;
    invalidatePlacement();
}

void DisplayObject::setY(double v) {
    if (v == y_) return;
    y_ = v;
    invalidatePlacement();
}

void DisplayObject::setScaleX(double v) {
    if (v == scaleX_) return;
    scaleX_ = v;
    invalidatePlacement();
}

void DisplayObject::setScaleY(double v) {
    if (v == scaleY_) return;
    scaleY_ = v;
    invalidatePlacement();
}

void DisplayObject::setRotation(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    if (r == rotation_) return;
    rotation_ = r;
    invalidatePlacement();
}

void DisplayObject::setAlpha(double v) {
    if (v == alpha_) return;
    alpha_ = v;
    invalidatePlacement();
}

void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    invalidatePlacement();
}

double DisplayObject::width() const {
    return toParentMatrix().mapRect(localBounds()).width();
}

double DisplayObject::height() const {
    return toParentMatrix().mapRect(localBounds()).height();
}

void DisplayObject::setWidth(double w) {
    QRectF lb = localBounds();
    if (lb.width() <= 0) return;
    if (rotation_ == 0) {
        setScaleX(w / lb.width());
    } else {
        double current = width();
        if (current > 0) setScaleX(scaleX_ * w / current);
    }
}

void DisplayObject::setHeight(double h) {
    QRectF lb = localBounds();
    if (lb.height() <= 0) return;
    if (rotation_ == 0) {
        setScaleY(h / lb.height());
    } else {
        double current = height();
        if (current > 0) setScaleY(scaleY_ * h / current);
    }
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (ct == colorTransform_) return;
    colorTransform_ = ct;
    invalidate();
}

void DisplayObject::setFilters(std::vector<DropShadowFilter> filters) {
    if (filters == filters_) return;
    filters_ = std::move(filters);
    invalidate();
}

void DisplayObject::setScrollRect(std::optional<QRectF> rect) {
    if (rect == scrollRect_) return;
    scrollRect_ = rect;
    invalidate();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) return;
    if (mask_) {
        --mask_->maskUsers_;
        mask_->invalidate();
    }
    mask_ = std::move(mask);
    if (mask_) {
        ++mask_->maskUsers_;
        mask_->invalidate();
    }
    invalidate();
}

Stage* DisplayObject::stage() const {
    const DisplayObject* r = root();
    return r->isStage_ ? static_cast<Stage*>(const_cast<DisplayObject*>(r)) : nullptr;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

QTransform DisplayObject::localMatrix() const {
    QTransform m;
    m.translate(x_, y_);
    if (rotation_ != 0) m.rotate(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1) m.scale(scaleX_, scaleY_);
    return m;
}

QTransform DisplayObject::toParentMatrix() const {
    QTransform m = localMatrix();
    if (scrollRect_) m.translate(-scrollRect_->x(), -scrollRect_->y());
    return m;
}

QTransform DisplayObject::concatenatedMatrix() const {
    QTransform m = toParentMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m * p->toParentMatrix();
    return m;
}

QPointF DisplayObject::localToGlobal(QPointF local) const {
    return concatenatedMatrix().map(local);
}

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
    if (scrollRect_) r = *scrollRect_;
    if (mask_) {
        QTransform toThis = mask_->concatenatedMatrix() * concatenatedMatrix().inverted();
        r = r.intersected(toThis.mapRect(mask_->localBounds()));
    }
    return r;
}

QRectF DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    QTransform m = concatenatedMatrix();
    if (targetSpace) m = m * targetSpace->concatenatedMatrix().inverted();
    QRectF lb = localBounds();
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
bool hitShape(const DisplayObject& o, QPointF global) {
    QPointF local = o.globalToLocal(global);
    if (o.scrollRect() && !o.scrollRect()->contains(local)) return false;
    if (o.mask() && !o.mask()->hitTestPoint(global.x(), global.y(), true)) return false;
    if (o.hitContent(local, true)) return true;
    bool hit = false;
    o.forEachChild([&](const DisplayObject& child) {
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

bool DisplayObject::dispatchEvent(Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> keep;
    std::vector<EventDispatcher*> chain;
    if (auto self = weak_from_this().lock()) keep.push_back(std::move(self));
    for (DisplayObject* p = parent_; p; p = p->parent_) {
        chain.push_back(p);
        if (auto held = p->weak_from_this().lock()) keep.push_back(std::move(held));
    }
    return dispatchAlong(event, chain);
}

bool DisplayObject::willTrigger(const QString& type) const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (o->hasEventListener(type)) return true;
    return false;
}

void DisplayObject::describe(QJsonObject& out) const {
    out[QStringLiteral("type")] = typeName();
    if (!name_.isEmpty()) out[QStringLiteral("name")] = name_;
    out[QStringLiteral("x")] = x_;
    out[QStringLiteral("y")] = y_;
    if (scaleX_ != 1) out[QStringLiteral("scaleX")] = scaleX_;
    if (scaleY_ != 1) out[QStringLiteral("scaleY")] = scaleY_;
    if (rotation_ != 0) out[QStringLiteral("rotation")] = rotation_;
    out[QStringLiteral("visible")] = visible_;
    out[QStringLiteral("alpha")] = alpha_;
}

QJsonObject DisplayObject::dumpTree() const {
    QJsonObject out;
    describe(out);
    QJsonArray children;
    forEachChild([&](const DisplayObject& child) { children.append(child.dumpTree()); });
    if (!children.isEmpty()) out[QStringLiteral("children")] = children;
    return out;
}

void DisplayObject::invalidate() const {
    ++treeVersion_;
    ++_contentVersion;
    invalidatePlacement();
}

void DisplayObject::invalidatePlacement() const {
    const DisplayObject* r = this;
    while (r->parent_) {
        r = r->parent_;
        ++r->treeVersion_;
    }
    if (r->isStage_) static_cast<Stage*>(const_cast<DisplayObject*>(r))->markDirty();
}

LayerCache& DisplayObject::layerCache() const {
    if (!layerCache_) layerCache_ = std::make_unique<LayerCache>();
    return *layerCache_;
}

void DisplayObject::releaseRenderCaches() const {
    layerCache_.reset();
}

void DisplayObject::frameTick() {
    if (hasEventListener(DisplayEvent::ENTER_FRAME)) {
        Event e(DisplayEvent::ENTER_FRAME);
        EventDispatcher::dispatchEvent(e);  // a broadcast: no capture or bubble
    }
}

void DisplayObject::setFrameDriven(bool on) {
    frameDriven_ = on;
    updateFrameMembership();
}

void DisplayObject::listenersChanged(const QString& type) {
    if (type == DisplayEvent::ENTER_FRAME) updateFrameMembership();
}

void DisplayObject::updateFrameMembership() {
    bool want = frameDriven_ || hasEventListener(DisplayEvent::ENTER_FRAME);
    if (want == inFrameTicker_ || !Context::hasCurrent()) return;
    inFrameTicker_ = want;
    auto& ticker = FrameTicker::instance();
    if (want)
        ticker.add(this);
    else
        ticker.remove(this);
}

DisplayObject* MouseEvent::targetObject() const {
    return dynamic_cast<DisplayObject*>(target());
}

DisplayObject* MouseEvent::currentTargetObject() const {
    return dynamic_cast<DisplayObject*>(currentTarget());
}

}  // namespace platform

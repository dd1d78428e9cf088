#pragma once

#include "platform/display/DisplayEvents.h"
#include "platform/display/Effects.h"
#include "platform/events/EventDispatcher.h"

#include <QColor>
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace platform {

class DisplayObjectContainer;
class Stage;
struct RenderState;
struct LayerCache;
struct Backdrop;

// A node of the retained display tree. Containers own their children through
// std::shared_ptr; the parent link is non-owning and cleared when the child
// leaves (or the parent goes), so it never dangles.
//
// Events dispatched on a display object run capture, target and bubble phases
// along the parent chain as it stood when the dispatch began; every object of
// that chain stays alive until the dispatch ends.
//
// The setters that tweens and subclasses drive are virtual.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Number of display objects alive in the process (for leak checks).
    static std::int64_t liveCount();

    // The type shown by the tree dump ("Sprite", "TextField", …).
    virtual QString typeName() const { return QStringLiteral("DisplayObject"); }

    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    double x() const { return _x; }
    double y() const { return _y; }
    virtual void setX(double v);
    virtual void setY(double v);
    void setPosition(double x, double y) {
        setX(x);
        setY(y);
    }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    virtual void setScaleX(double v);
    virtual void setScaleY(double v);
    void setScale(double s) {
        setScaleX(s);
        setScaleY(s);
    }
    // Degrees, kept within -180..180.
    double rotation() const { return _rotation; }
    virtual void setRotation(double degrees);
    double alpha() const { return _alpha; }
    virtual void setAlpha(double v);
    bool visible() const { return _visible; }
    virtual void setVisible(bool v);

    // Size of the bounds in the parent's space; setting one scales the object
    // (a text field resizes its box instead).
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    const ColorTransform& colorTransform() const { return _colorTransform; }
    virtual void setColorTransform(const ColorTransform& ct);
    // Tint towards `rgb` by `amount` (0..1); clearTint returns to no tint.
    void setTint(std::uint32_t rgb, double amount = 1.0) {
        setColorTransform(ColorTransform::tint(rgb, amount));
    }
    void clearTint() { setColorTransform(ColorTransform{}); }

    const std::vector<DropShadowFilter>& filters() const { return _filters; }
    virtual void setFilters(std::vector<DropShadowFilter> filters);

    // Shows only this rectangle of the object's own space, moved to its origin.
    const std::optional<QRectF>& scrollRect() const { return _scrollRect; }
    virtual void setScrollRect(std::optional<QRectF> rect);
    // Shows the object only where `mask` has content; the mask itself is not drawn.
    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return _maskUsers > 0; }

    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool v) { _mouseEnabled = v; }
    // Whether a second click within the stage's interval is a double click.
    bool doubleClickEnabled() const { return _doubleClickEnabled; }
    void setDoubleClickEnabled(bool v) { _doubleClickEnabled = v; }
    // Objects that can take pointer input (sprites, buttons, text fields, the stage).
    virtual bool isInteractive() const { return false; }
    // Whether a press on this object gives it the keyboard focus.
    virtual bool acceptsFocus() const { return false; }

    DisplayObjectContainer* parent() const { return _parent; }
    // The stage this object is on, or null.
    Stage* stage() const;
    // The topmost ancestor (the stage when on stage).
    const DisplayObject* root() const;
    template <class T = DisplayObject>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }

    // Own transform (position, rotation, scale) into the parent's space.
    QTransform localMatrix() const;
    // From this object's space into its parent's (includes the scroll offset).
    QTransform toParentMatrix() const;
    // From this object's space into the root's (the stage's when on stage).
    QTransform concatenatedMatrix() const;
    QPointF localToGlobal(QPointF local) const;
    QPointF globalToLocal(QPointF global) const;
    // The pointer in this object's space.
    double mouseX() const;
    double mouseY() const;

    // Bounds of the object and its descendants in targetSpace (null: the root's space).
    QRectF getBounds(const DisplayObject* targetSpace = nullptr) const;
    QRectF getRect(const DisplayObject* targetSpace = nullptr) const {
        return getBounds(targetSpace);
    }
    // Whether the global point lies on the object: on its bounds, or with shapeFlag
    // on its drawn content.
    bool hitTestPoint(double globalX, double globalY, bool shapeFlag = false) const;
    // Whether the bounding boxes overlap.
    bool hitTestObject(const DisplayObject& other) const;

    // Runs capture, target and bubble along the parent chain.
    bool dispatchEvent(Event& event) override;
    using EventDispatcher::dispatchEvent;
    bool willTrigger(const QString& type) const override;

    // Expires when this object is destroyed.
    std::weak_ptr<DispatcherAlive> lifeToken() const { return aliveToken(); }

    // The tree dump of this object and its descendants.
    QJsonObject dumpTree() const;

    // --- for subclasses and the renderer ---

    // Own content in own space (no children); empty when none.
    virtual QRectF contentBounds() const { return {}; }
    // Where within contentBounds() paintContent may leave pixels: what the
    // renderer repaints when the content changes.
    virtual QRectF paintedBounds() const { return contentBounds(); }
    // Own content drawn in own space; the painter's transform maps it to the device.
    virtual void paintContent(QPainter& painter, const RenderState& state) const {}
    // Own content drawn over the bare pixels of `backdrop`, as paintContent
    // would over its fill, without reading the device: true when it drew (its
    // opaque pixels now cover those), false when it cannot (nothing drawn).
    virtual bool paintOverBackdrop(QPainter& painter, const RenderState& state,
                                   Backdrop& backdrop) const {
        return false;
    }
    // The colour of all its own content, where that is one upright rectangle
    // (contentBounds()) filled with a solid colour; none otherwise.
    virtual std::optional<QColor> plainRectangleColour() const { return std::nullopt; }
    // Whether `local` lies on own content (shapeFlag false: on its bounds).
    virtual bool hitContent(QPointF local, bool shapeFlag) const;
    // Adds the content's outline (own space) for use as a mask.
    virtual void addContentOutline(class QPainterPath& path) const;
    // Bounds of content and descendants in this object's space (scrollRect and mask applied).
    virtual QRectF localBounds() const;
    // Calls fn for each child in paint order (back to front).
    virtual void forEachChild(const std::function<void(const DisplayObject&)>& fn) const {}

    // Marks the stage for a repaint and this object's subtree as changed.
    void invalidate() const;
    // The same for a change of place, scale or alpha only: the object's own
    // pixels stay, its parents' change.
    void invalidatePlacement() const;
    // Changes whenever something in this object's subtree changed how it looks.
    std::uint64_t treeVersion() const { return _treeVersion; }
    // Changes whenever this object's own look changed (content, effects, clips),
    // not with its place or its descendants.
    std::uint64_t contentVersion() const { return _contentVersion; }
    // Unique for the process's life, unlike an address (the renderer's records key on it).
    std::uint64_t serial() const { return _serial; }
    // The renderer's copy of this object's effects layer.
    LayerCache& layerCache() const;
    // Gives back the pixel copies kept for painting (the object left the stage).
    virtual void releaseRenderCaches() const;

protected:
    // One frame passed: dispatches ENTER_FRAME. A clip overrides it to advance
    // its timeline first. Called while the object listens to ENTER_FRAME or
    // asked for frames with setFrameDriven.
    virtual void frameTick();
    void setFrameDriven(bool on);
    // The tree dump of this object alone (type, name, position, …).
    virtual void describe(QJsonObject& out) const;
    // Layout depends on size (text fields): called when something might change it.
    void listenersChanged(const QString& type) override;

    // Hooks for the stage tree: this object joined or left a stage.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class FrameTicker;
    void updateFrameMembership();
    void setParentLink(DisplayObjectContainer* p) { _parent = p; }

    QString _name;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    bool _doubleClickEnabled = false;
    bool _frameDriven = false;
    bool _isStage = false;
    bool _inFrameTicker = false;
    ColorTransform _colorTransform;
    std::vector<DropShadowFilter> _filters;
    std::optional<QRectF> _scrollRect;
    std::shared_ptr<DisplayObject> _mask;
    int _maskUsers = 0;
    DisplayObjectContainer* _parent = nullptr;
    mutable std::uint64_t _treeVersion = 0;
    mutable std::uint64_t _contentVersion = 0;
    const std::uint64_t _serial;
    mutable std::unique_ptr<LayerCache> _layerCache;
};

// A non-owning reference to a display object that reads as null once it is gone
// (also for objects not held by a shared_ptr, like a stage kept as a member).
class DisplayRef {
public:
    DisplayRef() = default;
    DisplayRef(DisplayObject* o)
        : _object(o), _alive(o ? o->lifeToken() : std::weak_ptr<DispatcherAlive>{}) {}
    DisplayObject* get() const { return _alive.expired() ? nullptr : _object; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const DisplayObject* o) const { return get() == o; }

private:
    DisplayObject* _object = nullptr;
    std::weak_ptr<DispatcherAlive> _alive;
};

}  // namespace platform

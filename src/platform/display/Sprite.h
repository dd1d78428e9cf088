#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/RasterCache.h"

#include <QPainter>

namespace platform {

// Gives a display object its own vector drawing, under any children.
template <class Base>
class Drawn : public Base {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    QRectF contentBounds() const override { return graphics_.bounds(); }
    void paintContent(QPainter& painter, const RenderState& state) const override {
        if (!cache_.draw(painter, state, graphics_.bounds(), graphics_.version(),
                         [this](QPainter& p) { graphics_.paint(p); }))
            graphics_.paint(painter);
    }
    bool hitContent(QPointF local, bool shapeFlag) const override {
        return shapeFlag ? graphics_.hitTest(local) : graphics_.bounds().contains(local);
    }
    void addContentOutline(QPainterPath& path) const override { path.addPath(graphics_.outline()); }
    void releaseRenderCaches() const override {
        Base::releaseRenderCaches();
        cache_.clear();
    }

protected:
    Drawn() : graphics_([this] { this->invalidate(); }) {}

private:
    Graphics graphics_;
    mutable RasterCache cache_;
};

// A container with its own vector drawing, under its children.
class Sprite : public Drawn<DisplayObjectContainer> {
public:
    QString typeName() const override { return QStringLiteral("Sprite"); }

    // Shows the hand cursor over it on a desktop.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }

private:
    bool buttonMode_ = false;
};

// A drawing without children and without pointer input of its own.
class Shape : public Drawn<DisplayObject> {
public:
    QString typeName() const override { return QStringLiteral("Shape"); }
};

}  // namespace platform

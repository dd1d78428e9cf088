#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/paint/RasterCache.h"

#include <QPainter>

namespace platform {

// Gives a display object its own vector drawing, under any children.
template <class Base>
class Drawn : public Base {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    QRectF contentBounds() const override { return _graphics.bounds(); }
    void paintContent(QPainter& painter, const RenderState& state) const override {
        const bool plain = _graphics.onlyRectangles() &&
                           state.toDevice.type() <= QTransform::TxScale &&
                           largeOnDevice(state.toDevice.mapRect(_graphics.bounds()));
        if (plain || !_cache.draw(painter, state, _graphics.bounds(), _graphics.version(),
                                  [this](QPainter& p) { _graphics.paint(p); }))
            _graphics.paint(painter);
    }
    bool hitContent(QPointF local, bool shapeFlag) const override {
        return shapeFlag ? _graphics.hitTest(local) : _graphics.bounds().contains(local);
    }
    void addContentOutline(QPainterPath& path) const override { path.addPath(_graphics.outline()); }
    void releaseRenderCaches() const override {
        Base::releaseRenderCaches();
        _cache.clear();
    }

protected:
    Drawn() : _graphics([this] { this->invalidate(); }) {}

    // A large plain fill is filled faster than its copy is blended; small
    // ones, while they move, are faster blitted than filled at a fraction of
    // a pixel.
    static bool largeOnDevice(const QRectF& r) { return r.width() * r.height() >= 256 * 256; }

private:
    Graphics _graphics;
    mutable RasterCache _cache;
};

// A container with its own vector drawing, under its children.
class Sprite : public Drawn<DisplayObjectContainer> {
public:
    QString typeName() const override { return QStringLiteral("Sprite"); }

    // Shows the hand cursor over it on a desktop.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on) { _buttonMode = on; }

private:
    bool _buttonMode = false;
};

// A drawing without children and without pointer input of its own.
class Shape : public Drawn<DisplayObject> {
public:
    QString typeName() const override { return QStringLiteral("Shape"); }
};

}  // namespace platform

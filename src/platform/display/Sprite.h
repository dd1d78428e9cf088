#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/paint/Blit.h"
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
        if (plain && blendedOver(painter, state)) return;
        if (plain || !_cache.draw(painter, state, _graphics.bounds(), _graphics.version(),
                                  [this](QPainter& p) { _graphics.paint(p, true); }))
            _graphics.paint(painter);
    }
    // A large rectangle of one colour, faded or not, over nothing but the
    // backdrop (a cover fading in): its pixels are all alike, filled in one
    // pass with no fill of the backdrop beneath.
    bool paintOverBackdrop(QPainter& painter, const RenderState& state,
                           Backdrop& backdrop) const override {
        if (!state.cache || state.toDevice.type() > QTransform::TxScale ||
            !_graphics.oneSolidRectangle())
            return false;
        const QRectF onDevice = state.toDevice.mapRect(_graphics.bounds());
        // Edges inside a pixel are blended with what lies beside; a small one
        // is not worth the pixels painted aside.
        if (QRectF(onDevice.toRect()) != onDevice || !largeOnDevice(onDevice)) return false;
        const QRect covered = onDevice.toRect() & backdrop.area;
        if (covered.isEmpty() || !backdrop.isBare(covered) ||
            !Blit::fillOver(
                painter, covered, backdrop.colour, state.toDevice, _graphics.version(),
                [this](QPainter& p) { _graphics.paint(p); }, _found))
            return false;
        backdrop.bare -= covered;
        return true;
    }
    std::optional<QColor> plainRectangleColour() const override {
        return _graphics.oneSolidColour();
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
    // A large rectangle of one colour over a page (a cover fading in),
    // blended into the frame in one pass over its pixels: painted, Qt hands
    // a fill that large to its thread pool.
    bool blendedOver(QPainter& painter, const RenderState& state) const {
        if (!state.cache || !state.clipIsVisible || !_graphics.oneSolidRectangle()) return false;
        const QRectF onDevice = state.toDevice.mapRect(_graphics.bounds());
        if (QRectF(onDevice.toRect()) != onDevice) return false;
        return Blit::colourOver(
            painter, onDevice.toRect() & state.visible, state.toDevice, _graphics.version(),
            [this](QPainter& p) { _graphics.paint(p); }, _found);
    }

    Graphics _graphics;
    mutable RasterCache _cache;
    mutable Blit::FoundColour _found;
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

#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/runtime/Millis.h"

#include <cstdint>
#include <functional>

namespace platform {

// The root of the display tree: the 1280 x 800 design screen. It turns pointer
// and key input into display events, holds the keyboard focus and knows when
// something on it changed, so that the window repaints only then.
class Stage : public DisplayObjectContainer {
public:
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 800;

    explicit Stage(int width = kDesignWidth, int height = kDesignHeight);
    ~Stage() override;
    QString typeName() const override { return QStringLiteral("Stage"); }

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // Background colour 0xRRGGBB.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb);

    // The stage's position and scale are fixed.
    void setX(double) override {}
    void setY(double) override {}
    void setScaleX(double) override {}
    void setScaleY(double) override {}
    void setRotation(double) override {}
    void setWidth(double) override {}
    void setHeight(double) override {}

    // --- repaint ---
    bool isDirty() const { return _dirty; }
    void clearDirty() { _dirty = false; }
    void markDirty();
    // Called once each time the stage turns dirty (the window asks for a paint).
    void setRepaintRequest(std::function<void()> fn) { _repaintRequest = std::move(fn); }
    // Called when an input handler asked for an update right after it (paints now).
    void setImmediateRepaint(std::function<void()> fn) { _immediateRepaint = std::move(fn); }

    // --- pointer input, in stage coordinates ---
    void pointerDown(QPointF p);
    void pointerMove(QPointF p);
    void pointerUp(QPointF p);
    // A tap as a finger makes it: the pointer comes to `p`, goes down and up
    // there (the tests' and the snapshot tool's taps).
    void tap(QPointF p);
    QPointF pointer() const { return _pointer; }
    bool pointerIsDown() const { return _down; }
    // The object that takes input at a stage point (the stage when none does).
    DisplayObject* inputTargetAt(QPointF p);
    // Within this a second click counts as a double click
    // (setting "doubleClickInterval", default 500 ms).
    Millis doubleClickInterval() const { return _doubleClickInterval; }
    void setDoubleClickInterval(Millis interval) { _doubleClickInterval = interval; }

    // --- keyboard ---
    // The object that receives key events (null: the stage itself).
    DisplayObject* focus() const { return _focus.get(); }
    void setFocus(DisplayObject* object);
    void keyDown(unsigned charCode, unsigned keyCode, bool shift = false, bool ctrl = false,
                 bool alt = false);
    void keyUp(unsigned charCode, unsigned keyCode, bool shift = false, bool ctrl = false,
               bool alt = false);
    // Types each character as a key down and up.
    void typeText(const QString& text);

    QRectF contentBounds() const override { return QRectF(0, 0, _width, _height); }

    // Called by containers when `object` leaves the stage.
    void objectLeaving(DisplayObject* object);

private:
    void dispatchPointer(const QString& type, DisplayObject& target, bool bubbles,
                         DisplayObject* related = nullptr);
    void updateOver(DisplayObject* target);
    void afterInput();

    int _width, _height;
    std::uint32_t _color = 0x000000;
    bool _dirty = true;
    std::function<void()> _repaintRequest;
    std::function<void()> _immediateRepaint;
    QPointF _pointer;
    bool _down = false;
    bool _updateAsked = false;
    DisplayRef _pressTarget;
    DisplayRef _overTarget;
    DisplayRef _lastClickTarget;
    double _lastClickTime = -1e18;
    Millis _doubleClickInterval{500};
    DisplayRef _focus;
};

}  // namespace platform

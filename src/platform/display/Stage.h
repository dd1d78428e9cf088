#pragma once

#include "platform/display/DisplayObjectContainer.h"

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

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Background colour 0xRRGGBB.
    std::uint32_t color() const { return color_; }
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
    bool isDirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }
    void markDirty();
    // Called once each time the stage turns dirty (the window asks for a paint).
    void setRepaintRequest(std::function<void()> fn) { repaintRequest_ = std::move(fn); }
    // Called when an input handler asked for an update right after it (paints now).
    void setImmediateRepaint(std::function<void()> fn) { immediateRepaint_ = std::move(fn); }

    // --- pointer input, in stage coordinates ---
    void pointerDown(QPointF p);
    void pointerMove(QPointF p);
    void pointerUp(QPointF p);
    QPointF pointer() const { return pointer_; }
    bool pointerIsDown() const { return down_; }
    // The object that takes input at a stage point (the stage when none does).
    DisplayObject* inputTargetAt(QPointF p);
    // Milliseconds within which a second click counts as a double click
    // (setting "doubleClickInterval", default 500).
    double doubleClickInterval() const { return doubleClickMs_; }
    void setDoubleClickInterval(double ms) { doubleClickMs_ = ms; }

    // --- keyboard ---
    // The object that receives key events (null: the stage itself).
    DisplayObject* focus() const { return focus_.get(); }
    void setFocus(DisplayObject* object);
    void keyDown(unsigned charCode, unsigned keyCode, bool shift = false, bool ctrl = false,
                 bool alt = false);
    void keyUp(unsigned charCode, unsigned keyCode, bool shift = false, bool ctrl = false,
               bool alt = false);
    // Types each character as a key down and up.
    void typeText(const QString& text);

    QRectF contentBounds() const override { return QRectF(0, 0, width_, height_); }

    // Called by containers when `object` leaves the stage.
    void objectLeaving(DisplayObject* object);

private:
    void dispatchPointer(const QString& type, DisplayObject& target, bool bubbles,
                         DisplayObject* related = nullptr);
    void updateOver(DisplayObject* target);
    void afterInput();

    int width_, height_;
    std::uint32_t color_ = 0x000000;
    bool dirty_ = true;
    std::function<void()> repaintRequest_;
    std::function<void()> immediateRepaint_;
    QPointF pointer_;
    bool down_ = false;
    bool updateAsked_ = false;
    DisplayRef pressTarget_;
    DisplayRef overTarget_;
    DisplayRef lastClickTarget_;
    double lastClickTime_ = -1e18;
    double doubleClickMs_ = 500;
    DisplayRef focus_;
};

}  // namespace platform

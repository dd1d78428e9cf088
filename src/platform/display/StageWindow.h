#pragma once

#include "platform/display/FrameRenderer.h"

#include <QRasterWindow>

#include <memory>

namespace platform {

class Stage;

// The window that shows the stage: the design screen scaled to fit and
// letterboxed, repainted only when the stage changed and only where it changed
// (the frame renderer keeps the frame; the window copies what it repainted).
// Mouse, the first touch point and keys become the stage's pointer and key
// input in design coordinates.
class StageWindow : public QRasterWindow {
public:
    explicit StageWindow(std::shared_ptr<Stage> stage);
    ~StageWindow() override;

    Stage& stage() const { return *stage_; }
    // From window to design coordinates.
    QPointF toStage(QPointF windowPoint) const;
    // Paints now (after an input handler asked for it).
    void paintNow();
    // Paints done so far (tests check that an idle stage paints nothing).
    int paintCount() const { return paints_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void key(QKeyEvent* event, bool down);
    // Brings the frame up to date; returns the window area it repainted.
    QRegion renderFrame();
    std::shared_ptr<Stage> stage_;
    FrameRenderer _renderer;
    int touchId_ = -1;
    int paints_ = 0;
};

}  // namespace platform

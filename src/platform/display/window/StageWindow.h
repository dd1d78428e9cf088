#pragma once

#include "platform/display/render/FrameRenderer.h"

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

    Stage& stage() const { return *_stage; }
    // From window to design coordinates.
    QPointF toStage(QPointF windowPoint) const;
    // Paints now (after an input handler asked for it).
    void paintNow();
    // Paints done so far (tests check that an idle stage paints nothing).
    int paintCount() const { return _paints; }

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
    std::shared_ptr<Stage> _stage;
    FrameRenderer _renderer;
    int _touchId = -1;
    int _paints = 0;
};

}  // namespace platform

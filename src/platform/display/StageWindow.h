#pragma once

#include <QRasterWindow>

#include <memory>

namespace platform {

class Stage;

// The window that shows the stage: the design screen scaled to fit and
// letterboxed, repainted only when the stage changed. Mouse, the first touch
// point and keys become the stage's pointer and key input in design coordinates.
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
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void key(QKeyEvent* event, bool down);
    std::shared_ptr<Stage> stage_;
    int touchId_ = -1;
    int paints_ = 0;
};

}  // namespace platform

/*
 * Sends Qt mouse, touch and key events to a StageWindow and checks what arrives on the stage. The
 * fixture sizes the window so that the design screen is scaled and shifted, and listeners on the
 * stage write each pointer event with its stage coordinates into a log. Window and stage positions
 * therefore always differ, and a missing conversion shows at once. The events are delivered
 * synchronously, so the log can be read right after sending.
 */
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/window/StageWindow.h"

#include "support/ContextFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>

using namespace platform;

namespace {

// Input that reaches the window arrives on the stage in design coordinates.
class StageWindowInputTest : public testsupport::ContextTest {
protected:
    StageWindowInputTest() {
        // The scale is the smaller of 640 / 1280 and 800 / 800, so 0.5. A window point (x, y)
        // becomes (2 * x, 2 * (y - 200)) on the stage; for example (50, 250) becomes (100, 100).
        window.resize(640, 800);  // half scale, bars above and below (200 px each)
        stage->on<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) {
            log << QString("down %1,%2").arg(e.stageX()).arg(e.stageY());
        });
        stage->on<MouseEvent>(MouseEvent::MOUSE_MOVE, [this](MouseEvent& e) {
            log << QString("move %1,%2").arg(e.stageX()).arg(e.stageY());
        });
        stage->on<MouseEvent>(MouseEvent::MOUSE_UP, [this](MouseEvent& e) {
            log << QString("up %1,%2").arg(e.stageX()).arg(e.stageY());
        });
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        // The buttons still held are passed separately from the button that caused the event. On a
        // release none is held any more, as Qt itself reports it.
        QMouseEvent e(type, at, at, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &e);
    }
    void touch(QEvent::Type type, QList<QEventPoint> points) {
        QTouchEvent e(type, QPointingDevice::primaryPointingDevice(), Qt::NoModifier, points);
        QCoreApplication::sendEvent(&window, &e);
    }

    // The stage comes before the window that is built on it. All three members are ready when the
    // constructor body above runs, although they are declared below it.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    StageWindow window{stage};
    QStringList log;
};

TEST_F(StageWindowInputTest, MouseMapsThroughTheLetterbox) {
    mouse(QEvent::MouseButtonPress, {50, 250});
    mouse(QEvent::MouseMove, {60, 260}, Qt::NoButton);
    mouse(QEvent::MouseButtonRelease, {60, 260});
    // Adds no line to the log, which still ends with the release of the left button.
    mouse(QEvent::MouseButtonPress, {60, 260}, Qt::RightButton);  // only the left button presses
    EXPECT_EQ(log, QStringList({"down 100,100", "move 120,120", "up 120,120"}));
}

TEST_F(StageWindowInputTest, TheMouseShowsTheHandOverButtons) {
    auto button = stage->add(std::make_shared<Sprite>());
    button->graphics().beginFill(0);
    button->graphics().drawRect(0, 0, 100, 100);
    // The label has no button mode of its own, so over it the hand can come only from the button
    // around it.
    auto label = button->add(std::make_shared<Sprite>());
    label->graphics().beginFill(0);
    label->graphics().drawRect(0, 0, 50, 50);
    mouse(QEvent::MouseMove, {10, 210}, Qt::NoButton);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    // The test sends another move before looking at the cursor. The point (12, 212) is (24, 24) on
    // the stage, inside the label's 50 by 50.
    button->setButtonMode(true);
    mouse(QEvent::MouseMove, {12, 212}, Qt::NoButton);  // over the label inside it
    EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor);
    // This is (600, 600) on the stage, away from the button, so the arrow must come back.
    mouse(QEvent::MouseMove, {300, 500}, Qt::NoButton);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(StageWindowInputTest, TheFirstTouchPointDrivesThePointer) {
    // Point 7 is the first to go down and drives the pointer until it is lifted. Point 8 joins
    // later and leaves no trace in the log, and the stationary update of point 7 adds no move.
    touch(QEvent::TouchBegin, {QEventPoint(7, QEventPoint::Pressed, {10, 210}, {10, 210})});
    touch(QEvent::TouchUpdate, {QEventPoint(7, QEventPoint::Updated, {20, 220}, {20, 220}),
                                QEventPoint(8, QEventPoint::Pressed, {300, 300}, {300, 300})});
    touch(QEvent::TouchUpdate, {QEventPoint(7, QEventPoint::Stationary, {20, 220}, {20, 220}),
                                QEventPoint(8, QEventPoint::Updated, {310, 310}, {310, 310})});
    touch(QEvent::TouchEnd, {QEventPoint(7, QEventPoint::Released, {20, 220}, {20, 220})});
    EXPECT_EQ(log, QStringList({"down 20,20", "move 40,40", "up 40,40"}));

    log.clear();
    touch(QEvent::TouchBegin, {QEventPoint(9, QEventPoint::Pressed, {10, 210}, {10, 210})});
    // A cancel carries no points, so the release has to be reported at the last known position,
    // (20, 20).
    touch(QEvent::TouchCancel, {});
    EXPECT_EQ(log, QStringList({"down 20,20", "up 20,20"}));  // no press is left hanging
    EXPECT_FALSE(stage->pointerIsDown());
}

TEST_F(StageWindowInputTest, KeysReachTheStage) {
    QStringList keys;
    stage->on<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        keys << QString("%1/%2").arg(e.charCode()).arg(e.keyCode());
    });
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    for (QKeyEvent* e : {&a, &enter, &left}) QCoreApplication::sendEvent(&window, e);
    // Each entry is character code and key code. The letter has the character 97 for "a" but the
    // key code 65, and the arrow key has no text, so its character code is 0.
    EXPECT_EQ(keys, QStringList({"97/65", "13/13", "0/37"}));
}

}  // namespace

/*
 * Feeds window input to a shared stage and copies the stage's rendered frame to the screen. A
 * repaint request from the stage ends as an UpdateRequest event, which renders into the frame and
 * marks the changed window area for painting; paintEvent then copies from that frame. Mouse and
 * touch positions pass through toStage, the inverse of the letterbox mapping that rendering uses,
 * so what is hit matches what is seen. Keys become a character code and a key code.
 */
#include "platform/display/window/StageWindow.h"

#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

using namespace Qt::StringLiterals;

namespace platform {

namespace {
// Letters and digits pass through because Qt numbers them by their ASCII capitals: Key_A is 65
// whether or not Shift is held. A key without a mapping, such as F1, gives 0.
unsigned keyCodeOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Backspace:
            return Keyboard::BACKSPACE;
        case Qt::Key_Tab:
            return Keyboard::TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Keyboard::ENTER;
        case Qt::Key_Shift:
            return Keyboard::SHIFT;
        case Qt::Key_Control:
            return Keyboard::CONTROL;
        case Qt::Key_Escape:
            return Keyboard::ESCAPE;
        case Qt::Key_Space:
            return Keyboard::SPACE;
        case Qt::Key_PageUp:
            return Keyboard::PAGE_UP;
        case Qt::Key_PageDown:
            return Keyboard::PAGE_DOWN;
        case Qt::Key_End:
            return Keyboard::END;
        case Qt::Key_Home:
            return Keyboard::HOME;
        case Qt::Key_Left:
            return Keyboard::LEFT;
        case Qt::Key_Up:
            return Keyboard::UP;
        case Qt::Key_Right:
            return Keyboard::RIGHT;
        case Qt::Key_Down:
            return Keyboard::DOWN;
        case Qt::Key_Delete:
            return Keyboard::DELETE_KEY;
        default:
            break;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return unsigned(qtKey);
    return 0;
}
}  // namespace

// The stage must not be null. Its two callbacks hold a bare pointer to this window: one schedules
// a paint, the other paints before it returns.
StageWindow::StageWindow(std::shared_ptr<Stage> stage) : _stage(std::move(stage)) {
    setTitle(u"dorv-kiosk"_s);
    resize(_stage->stageWidth(), _stage->stageHeight());
    _stage->setRepaintRequest([this] { requestUpdate(); });
    _stage->setImmediateRepaint([this] { paintNow(); });
}

// The stage is shared and may outlive the window, so callbacks left in place would call into a
// destroyed object.
StageWindow::~StageWindow() {
    _stage->setRepaintRequest({});
    _stage->setImmediateRepaint({});
}

QPointF StageWindow::toStage(QPointF p) const {
    QTransform m = Renderer::letterbox(QSizeF(_stage->stageWidth(), _stage->stageHeight()), size());
    return m.inverted().map(p);
}

// sendEvent delivers synchronously, so the request takes the same path through event() as a
// scheduled one, and the frame is drawn on return.
void StageWindow::paintNow() {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

// The area is marked before the base class handles the same event, since that handler paints what
// is marked. A clean stage still renders once more while the renderer has to settle.
bool StageWindow::event(QEvent* e) {
    // Only the repainted area goes to the screen.
    if (e->type() == QEvent::UpdateRequest && (_stage->isDirty() || _renderer.needsSettle()))
        update(renderFrame());
    return QRasterWindow::event(e);
}

QRegion StageWindow::renderFrame() {
    // Cleared before rendering, so that a change marked while rendering is kept for the next
    // frame.
    _stage->clearDirty();
    const qreal ratio = devicePixelRatio();
    const QTransform toDevice =
        Renderer::letterbox(QSizeF(_stage->stageWidth(), _stage->stageHeight()), size()) *
        QTransform::fromScale(ratio, ratio);
    QRegion repainted = _renderer.render(*_stage, size() * ratio, toDevice);
    // Content drawn as it moved is drawn at its exact place a frame later.
    if (_renderer.needsSettle()) requestUpdate();
    // The renderer works in device pixels but update() takes window units. At ratio 2, a 200x100
    // area at (40, 20) becomes 100x50 at (20, 10).
    return ratio == 1 ? repainted : QTransform::fromScale(1 / ratio, 1 / ratio).map(repainted);
}

void StageWindow::paintEvent(QPaintEvent* e) {
    ++_paints;
    // An exposure before any update, or a resize, paints first.
    if (_stage->isDirty() || _renderer.frame().size() != size() * devicePixelRatio()) renderFrame();
    const QImage& frame = _renderer.frame();
    const qreal ratio = devicePixelRatio();
    QPainter p(this);
    // Source mode replaces the window's pixels instead of blending the frame over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : e->region())
        p.drawImage(QRectF(r), frame,
                    QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

void StageWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) _stage->pointerDown(toStage(e->position()));
}

void StageWindow::mouseMoveEvent(QMouseEvent* e) {
    QPointF p = toStage(e->position());
    _stage->pointerMove(p);
    // A desktop mouse shows the hand over buttons.
    bool hand = false;
    // Looked up after pointerMove, whose listeners may have changed what lies there. The walk goes
    // up the parents until one asks for the hand, so a plain child inside a button still shows it.
    for (DisplayObject* o = _stage->inputTargetAt(p); o && !hand; o = o->parent()) {
        if (auto* s = dynamic_cast<Sprite*>(o)) hand = s->buttonMode();
        if (auto* b = dynamic_cast<SimpleButton*>(o)) hand = b->useHandCursor() && b->enabled();
    }
    Qt::CursorShape shape = hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape) setCursor(shape);
}

void StageWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) _stage->pointerUp(toStage(e->position()));
}

void StageWindow::touchEvent(QTouchEvent* e) {
    if (e->type() == QEvent::TouchCancel) {
        // The system took the touch: end the press where the pointer is.
        if (_touchId >= 0) _stage->pointerUp(_stage->pointer());
        _touchId = -1;
        e->accept();
        return;
    }
    // The first touch point drives the pointer; further fingers are ignored. A
    // window is its own scene, so scene positions are window positions.
    for (const auto& point : e->points()) {
        // An id below 0 means that no finger is followed. Only a fresh press is taken up, so a
        // second finger already resting on the screen does not take over when the first lifts.
        if (_touchId < 0 && point.state() == QEventPoint::Pressed) {
            _touchId = point.id();
            _stage->pointerDown(toStage(point.scenePosition()));
        } else if (point.id() == _touchId) {
            if (point.state() == QEventPoint::Released) {
                _stage->pointerUp(toStage(point.scenePosition()));
                _touchId = -1;
            } else if (point.state() == QEventPoint::Updated) {
                _stage->pointerMove(toStage(point.scenePosition()));
            }
        }
    }
    // Accepting the event keeps Qt from synthesizing mouse events from the touch, which would
    // press the stage a second time.
    e->accept();
}

void StageWindow::key(QKeyEvent* e, bool down) {
    QString text = e->text();
    // Text of any length other than one UTF-16 unit gives character code 0, as a modifier key
    // alone does.
    unsigned charCode = text.size() == 1 ? text.at(0).unicode() : 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) charCode = Keyboard::ENTER;
    bool shift = e->modifiers() & Qt::ShiftModifier, ctrl = e->modifiers() & Qt::ControlModifier,
         alt = e->modifiers() & Qt::AltModifier;
    if (down)
        _stage->keyDown(charCode, keyCodeOf(e->key()), shift, ctrl, alt);
    else
        _stage->keyUp(charCode, keyCodeOf(e->key()), shift, ctrl, alt);
}

void StageWindow::keyPressEvent(QKeyEvent* e) {
    key(e, true);
}

void StageWindow::keyReleaseEvent(QKeyEvent* e) {
    key(e, false);
}

}  // namespace platform

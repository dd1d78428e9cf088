/*
 * Draws alert dialogs as sprites in one layer that is kept as the last child of the stage. show()
 * builds a Dialog, which lays itself out in its constructor, and appends it to both _dialogs and
 * the layer, so the order of the vector is the stacking order. A click on a button and
 * pressButton() both end in close(), which removes the dialog from both places before its callback
 * runs. A listener on the stage calls raise() to bring the layer back to the top when something
 * else is added.
 */
#include "platform/device/alert/StageAlertPort.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Log.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform::device {

namespace {

// Device-default dark theme.
constexpr std::uint32_t kCover = 0x000000;
constexpr double kCoverAlpha = 0.6;
constexpr std::uint32_t kPanel = 0x2D2D2D;
constexpr std::uint32_t kTitle = 0xFFFFFF;
constexpr std::uint32_t kMessage = 0xC8C8C8;
constexpr std::uint32_t kButtonText = 0x80CBC4;
constexpr std::uint32_t kButtonPressed = 0x3A3A3A;
constexpr double kPadding = 32;
constexpr double kRadius = 12;

// A positive width wraps the text within it; zero leaves the text unwrapped, so that a button
// label can be measured at its natural width.
std::shared_ptr<TextField> text(const QString& s, double size, std::uint32_t color, bool bold,
                                double width) {
    auto tf = std::make_shared<TextField>();
    tf->setDefaultTextFormat(TextFormat(QString(), size, color, bold));
    tf->setWordWrap(width > 0);
    tf->setAutoSize(TextFieldAutoSize::Left);
    if (width > 0) tf->setWidth(width);
    tf->setSelectable(false);
    tf->setMouseEnabled(false);
    tf->setText(s);
    return tf;
}

}  // namespace

class StageAlertPort::Dialog : public Sprite {
public:
    Dialog(StageAlertPort& port, ShownAlert alert, Callback onButton)
        : _alert(std::move(alert)), _onButton(std::move(onButton)) {
        setName(u"nativeAlert"_s);
        const double w = Stage::kDesignWidth, h = Stage::kDesignHeight;
        // The cover takes every tap meant for what lies beneath.
        auto cover = std::make_shared<Sprite>();
        cover->graphics().beginFill(kCover, kCoverAlpha);
        cover->graphics().drawRect(0, 0, w, h);
        cover->graphics().endFill();
        addChild(cover);

        auto panel = std::make_shared<Sprite>();
        panel->setName(u"panel"_s);
        const double inner = PANEL_WIDTH - 2 * kPadding;
        // y is the next free position down the panel and ends up as the panel's height, so each
        // part must add its own height and gap in turn.
        double y = kPadding;
        if (!_alert.title.isEmpty()) {
            auto title = text(_alert.title, 28, kTitle, true, inner);
            title->setName(u"tfTitle"_s);
            title->setPosition(kPadding, y);
            panel->addChild(title);
            y += title->height() + 16;
        }
        auto message = text(_alert.message, 22, kMessage, false, inner);
        message->setName(u"tfMessage"_s);
        message->setPosition(kPadding, y);
        panel->addChild(message);
        y += message->height() + 24;

        // Buttons sit at the bottom right, the first one rightmost, as the
        // platform lays out its dialog buttons.
        double right = PANEL_WIDTH - kPadding / 2;
        for (int i = 0; i < _alert.buttons.size(); ++i) {
            auto label = text(_alert.buttons[i].toUpper(), 22, kButtonText, true, 0);
            // A label 50 wide would give 90, so the minimum of 110 applies; a label 100 wide gives
            // 140.
            const double bw = std::max(110.0, label->width() + 40);
            auto button = std::make_shared<Sprite>();
            button->setName(u"button"_s + QString::number(i));
            button->graphics().beginFill(kPanel, 1);
            button->graphics().drawRoundRect(0, 0, bw, BUTTON_HEIGHT, 8);
            button->graphics().endFill();
            label->setPosition((bw - label->width()) / 2, (BUTTON_HEIGHT - label->height()) / 2);
            button->addChild(label);
            right -= bw;
            button->setPosition(right, y);
            right -= 8;
            button->setMouseChildren(false);
            // A raw pointer, because a shared one held by the button's own listener would keep the
            // button alive in a cycle.
            auto* b = button.get();
            button->addEventListener(_scope, MouseEvent::MOUSE_DOWN,
                                     [b](Event&) { b->setTint(kButtonPressed, 0.5); });
            // The index is the position in the caller's list, not the place on screen. The dialog
            // passes itself along because close() looks dialogs up by address.
            button->addEventListener(_scope, MouseEvent::CLICK,
                                     [&port, this, i](Event&) { port.close(this, i); });
            panel->addChild(button);
        }
        y += BUTTON_HEIGHT + kPadding / 2;
        // The background can be drawn only now that its height is known. Without a title and with
        // a message 30 high, the buttons start at 32 + 30 + 24 = 86 and the panel is 86 + 64 + 16
        // = 166 high.
        panel->graphics().beginFill(kPanel, 1);
        panel->graphics().drawRoundRect(0, 0, PANEL_WIDTH, y, 2 * kRadius);
        panel->graphics().endFill();
        panel->setPosition(std::round((w - PANEL_WIDTH) / 2), std::round((h - y) / 2));
        addChildAt(panel, 1);
    }

    const ShownAlert& alert() const { return _alert; }
    // Moves the callback out, so it may be taken only once; close() does so.
    Callback takeCallback() { return std::move(_onButton); }

private:
    ShownAlert _alert;
    Callback _onButton;
    Scope _scope;
};

StageAlertPort::StageAlertPort(Stage& stage) : _stage(&stage), _layer(std::make_shared<Sprite>()) {
    _layer->setName(LAYER_NAME);
    stage.addChild(_layer);
    // Whatever is laid on the stage later still lies beneath the dialogs.
    _addedListener = stage.addEventListener(DisplayEvent::ADDED, [this](Event& e) {
        auto* added = dynamic_cast<DisplayObject*>(e.target());
        // An object added deeper in the tree cannot cover the layer, so just direct children of
        // the stage count. Leaving out the layer itself keeps the addChild() in raise() from
        // calling raise() again.
        if (added && added != _layer.get() && added->parent() == this->stage()) raise();
    });
}

// Dialogs still open go away without their callbacks being run.
StageAlertPort::~StageAlertPort() {
    _addedListener.remove();
    if (stage() && _layer->parent()) _layer->parent()->removeChild(_layer.get());
}

// The constructor stores nothing but a Stage here, which makes the cast valid. Callers must check
// for null, since the stage may be gone.
Stage* StageAlertPort::stage() const {
    return static_cast<Stage*>(_stage.get());
}

// Puts the layer back if it was taken off the stage, else moves it to the last index: with four
// children that is 3. Nothing is touched when it is already there.
void StageAlertPort::raise() {
    Stage* s = stage();
    if (!s) return;
    if (_layer->parent() != s) {
        s->addChild(_layer);
        return;
    }
    if (s->getChildIndex(_layer.get()) != s->numChildren() - 1)
        s->setChildIndex(_layer.get(), s->numChildren() - 1);
}

void StageAlertPort::show(const QString& title, const QString& message, const QStringList& buttons,
                          Callback onButton) {
    // An empty list becomes a single OK button; without one the user could not close the dialog.
    QStringList labels = buttons.isEmpty() ? QStringList{u"OK"_s} : buttons;
    auto dialog =
        std::make_shared<Dialog>(*this, ShownAlert{title, message, labels}, std::move(onButton));
    // Without a stage the alert is just logged: it never counts as open and its callback is never
    // run.
    if (!stage()) {
        debugLine(u"alert without a stage: "_s + title + " / " + message);
        return;
    }
    _dialogs.push_back(dialog);
    _layer->addChild(dialog);
    raise();
}

std::vector<ShownAlert> StageAlertPort::openAlerts() const {
    std::vector<ShownAlert> out;
    for (const auto& d : _dialogs) out.push_back(d->alert());
    return out;
}

bool StageAlertPort::pressButton(int index) {
    if (_dialogs.empty()) return false;
    Dialog* top = _dialogs.back().get();
    // close() passes its index on unchecked, so the range is tested here; an index outside it
    // leaves the dialog open.
    if (index < 0 || index >= top->alert().buttons.size()) return false;
    close(top, index);
    return true;
}

void StageAlertPort::close(Dialog* dialog, int index) {
    auto it = std::find_if(_dialogs.begin(), _dialogs.end(),
                           [dialog](const auto& d) { return d.get() == dialog; });
    // A dialog that is already closed is no longer found, so a second close does nothing and the
    // callback runs at most once.
    if (it == _dialogs.end()) return;
    std::shared_ptr<Dialog> held = *it;  // lives until its callback has run
    // The dialog is out of the list and the layer before the callback runs, so a callback that
    // calls show() or openAlerts() no longer meets it.
    _dialogs.erase(it);
    _layer->removeChild(held.get());
    if (Callback cb = held->takeCallback()) cb(index);
}

}  // namespace platform::device

#pragma once

#include "platform/device/alert/AlertPort.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <vector>

namespace platform {
class Stage;
}

namespace platform::device {

// The native alert dialog drawn on the Stage, in the device-default dark
// theme: a dimming cover, a panel with the title, the message and the buttons.
// Dialogs stack, the newest on top, and stay above everything else on the
// stage; a tap on a button closes its dialog and reports the button's index.
// The port may outlive its stage; it then shows nothing.
class StageAlertPort : public AlertPort {
public:
    static constexpr double PANEL_WIDTH = 600;
    static constexpr double BUTTON_HEIGHT = 64;

    explicit StageAlertPort(Stage& stage);
    ~StageAlertPort() override;

    void show(const QString& title, const QString& message, const QStringList& buttons,
              Callback onButton) override;

    // The dialogs open now, oldest first.
    std::vector<ShownAlert> openAlerts() const;
    // Presses a button of the newest open dialog, as a tap would; false when none is open.
    bool pressButton(int index);
    // Lays the dialogs on top again (after an object already on the stage was
    // moved above them, which the stage does not announce).
    void raise();
    // The layer that holds the dialogs (tests and the tree dump find it by name).
    const std::shared_ptr<Sprite>& layer() const { return _layer; }
    static inline const QString LAYER_NAME = QStringLiteral("nativeAlerts");

private:
    class Dialog;
    void close(Dialog* dialog, int index);

    Stage* stage() const;

    DisplayRef _stage;
    std::shared_ptr<Sprite> _layer;
    std::vector<std::shared_ptr<Dialog>> _dialogs;
    ListenerHandle _addedListener;
};

}  // namespace platform::device

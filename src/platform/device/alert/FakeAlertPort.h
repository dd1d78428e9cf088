#pragma once

#include "platform/device/alert/AlertPort.h"

#include <vector>

namespace platform::device {

// An alert port for tests: keeps the open dialogs until a button is pressed.
class FakeAlertPort : public AlertPort {
public:
    struct Open {
        ShownAlert alert;
        Callback onButton;
    };
    void show(const QString& title, const QString& message, const QStringList& buttons,
              Callback onButton) override {
        _open.push_back({{title, message, buttons}, std::move(onButton)});
    }
    const std::vector<Open>& open() const { return _open; }
    // Presses a button of the oldest open dialog and closes it; false when none is open.
    bool press(int buttonIndex) {
        if (_open.empty()) return false;
        Open first = std::move(_open.front());
        _open.erase(_open.begin());
        if (first.onButton) first.onButton(buttonIndex);
        return true;
    }

private:
    std::vector<Open> _open;
};

}  // namespace platform::device

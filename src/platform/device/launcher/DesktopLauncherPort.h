#pragma once

#include "platform/device/launcher/LauncherPort.h"

namespace platform::device {

// The launcher of a desktop: logs every address it is asked to open and hands
// web addresses (http, https) to the desktop browser; intents have no app here.
class DesktopLauncherPort : public LauncherPort {
public:
    void open(const QString& address) override;
};

}  // namespace platform::device

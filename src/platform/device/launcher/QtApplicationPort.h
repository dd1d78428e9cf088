#pragma once

#include "platform/device/launcher/ApplicationPort.h"

namespace platform::device {

// The Qt application of the kiosk binary.
class QtApplicationPort : public ApplicationPort {
public:
    QString version() const override;
    void quit() override;
};

}  // namespace platform::device

#pragma once

#include "platform/runtime/Millis.h"

namespace hub {

// The keep-alive times of a connection.
struct KeepAliveData {
    KeepAliveData() = default;
    // From the negotiated keep-alive time-out: the warning after two thirds of
    // it, a check every ninth of it.
    explicit KeepAliveData(platform::Seconds timeoutSeconds)
        : timeout(timeoutSeconds),
          timeoutWarning(timeout * 2 / 3),
          checkInterval((timeout - timeoutWarning) / 3) {}
    void setValues(platform::Millis t, platform::Millis warning, platform::Millis interval) {
        timeout = t;
        timeoutWarning = warning;
        checkInterval = interval;
    }

    platform::Millis timeout{0};
    platform::Millis timeoutWarning{0};
    platform::Millis checkInterval{0};
};

}  // namespace hub

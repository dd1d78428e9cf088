#pragma once

namespace hub {

// The keep-alive times of a connection, in ms.
struct KeepAliveData {
    KeepAliveData() = default;
    // From the negotiated keep-alive time-out in seconds: the warning after two
    // thirds of it, a check every ninth of it.
    explicit KeepAliveData(double timeoutSeconds)
        : timeout(timeoutSeconds * 1000),
          timeoutWarning(timeout * 2 / 3),
          checkInterval((timeout - timeoutWarning) / 3) {}
    void setValues(double t, double warning, double interval) {
        timeout = t;
        timeoutWarning = warning;
        checkInterval = interval;
    }

    double timeout = 0;
    double timeoutWarning = 0;
    double checkInterval = 0;
};

}  // namespace hub

#pragma once

#include "platform/device/launcher/LauncherPort.h"

#include <QStringList>

namespace platform::device {

// A launcher for tests: keeps the addresses, opens nothing.
class FakeLauncherPort : public LauncherPort {
public:
    void open(const QString& address) override { _opened << address; }
    const QStringList& opened() const { return _opened; }

private:
    QStringList _opened;
};

}  // namespace platform::device

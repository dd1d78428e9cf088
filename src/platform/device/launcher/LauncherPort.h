#pragma once

#include <QString>

namespace platform::device {

// Opens an address through the operating system: a web address in the device
// browser, an Android intent address ("intent:#Intent;…;end") in the app it
// names. Nothing comes back; a launch that fails is the system's to report.
class LauncherPort {
public:
    virtual ~LauncherPort() = default;
    virtual void open(const QString& address) = 0;
};

}  // namespace platform::device

#pragma once

#include <QString>

namespace platform::device {

// The native application: its version number from the application descriptor,
// and quitting. Quitting ends the run on a later turn of the event thread.
class ApplicationPort {
public:
    virtual ~ApplicationPort() = default;
    virtual QString version() const = 0;
    virtual void quit() = 0;
};

}  // namespace platform::device

#pragma once

#include <QString>
#include <QStringList>

namespace platform::device {

// Opens an address through the operating system: a web address in the device
// browser, an Android intent address ("intent:#Intent;…;end") in the app it
// names. Nothing comes back; a launch that fails is the system's to report.
class LauncherPort {
public:
    virtual ~LauncherPort() = default;
    virtual void open(const QString& address) = 0;
};

// The launcher of a desktop: logs every address it is asked to open and hands
// web addresses (http, https) to the desktop browser; intents have no app here.
class DesktopLauncherPort : public LauncherPort {
public:
    void open(const QString& address) override;
};

// A launcher for tests: keeps the addresses, opens nothing.
class FakeLauncherPort : public LauncherPort {
public:
    void open(const QString& address) override { _opened << address; }
    const QStringList& opened() const { return _opened; }

private:
    QStringList _opened;
};

}  // namespace platform::device

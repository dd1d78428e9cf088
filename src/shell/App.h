#pragma once

#include "platform/runtime/Millis.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace platform {
class ControlChannel;
namespace device {
class DesktopExtensionPort;
class StageAlertPort;
}  // namespace device
}  // namespace platform

namespace shell {

// The command line of dorv-kiosk.
struct AppOptions {
    QString controlPath;            // --control PATH: open the control channel there
    bool fullscreen = false;        // --fullscreen
    QString snapFile;               // --snap FILE: write a PNG of the stage
    platform::Millis snapAfter{0};  // --snap-after MS: when to write it (at the latest)
    bool snapOnEntry = false;       // --snap-on-entry: as soon as the entry page shows a picture
    bool quitAfterSnap = false;     // --quit-after-snap
    std::vector<std::pair<QString, QString>> settings;  // --set NAME=VALUE, repeatable
    QStringList errors;                                 // what could not be read
};

AppOptions parseOptions(const QStringList& arguments);

// The kiosk's own control-channel commands: "tag", "alerts", "alert-press".
void addKioskCommands(platform::ControlChannel& control,
                      platform::device::DesktopExtensionPort& extensions,
                      platform::device::StageAlertPort& alerts);

// Makes the Qt application, the run's Context on real time and the window, and
// runs the kiosk until it quits.
int runApp(int argc, char** argv);

}  // namespace shell

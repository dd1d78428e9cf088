#pragma once

namespace shell {

// Makes the Qt application, the run's Context with the Qt ports and the window,
// and runs the kiosk until it quits.
int runApp(int argc, char** argv);

}  // namespace shell

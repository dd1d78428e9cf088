#include "shell/App.h"

#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"

#include <QGuiApplication>

namespace shell {

int runApp(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    platform::Context context(std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real));
    platform::applySetArguments(context, app.arguments());
    platform::debugLine(QStringLiteral("*** dorv-kiosk starting"));
    return 0;
}

}  // namespace shell

#include "shell/App.h"

#include "platform/display/ControlChannel.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"
#include "shell/SamplePage.h"

#include <QApplication>

namespace shell {

AppOptions parseOptions(const QStringList& arguments) {
    AppOptions o;
    auto value = [&](int& i, const QString& flag) -> QString {
        if (i + 1 >= arguments.size()) {
            o.errors << flag + QStringLiteral(" needs a value");
            return {};
        }
        return arguments[++i];
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--control") {
            o.controlPath = value(i, a);
        } else if (a == u"--fullscreen") {
            o.fullscreen = true;
        } else if (a == u"--snap") {
            o.snapFile = value(i, a);
        } else if (a == u"--snap-after") {
            bool ok = false;
            QString v = value(i, a);
            o.snapAfterMs = v.toDouble(&ok);
            if (!ok || o.snapAfterMs < 0) {
                o.errors << QStringLiteral("--snap-after needs milliseconds, not ") + v;
                o.snapAfterMs = 0;
            }
        } else if (a == u"--quit-after-snap") {
            o.quitAfterSnap = true;
        } else if (a == u"--set") {
            QString v = value(i, a);
            int eq = int(v.indexOf(u'='));
            if (eq <= 0)
                o.errors << QStringLiteral("--set needs NAME=VALUE, not ") + v;
            else
                o.settings.emplace_back(v.left(eq), v.mid(eq + 1));
        } else {
            o.errors << QStringLiteral("unknown argument ") + a;
        }
    }
    return o;
}

int runApp(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    platform::Context context(
        std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real));
    AppOptions options = parseOptions(app.arguments());
    for (const auto& e : options.errors) platform::debugLine(QStringLiteral("dorv-kiosk: ") + e);
    if (!options.errors.isEmpty()) return 2;
    for (const auto& [name, value] : options.settings) context.setSetting(name, value);
    platform::debugLine(QStringLiteral("*** dorv-kiosk starting"));

    auto stage = std::make_shared<platform::Stage>();
    stage->addChild(std::make_shared<SamplePage>());

    platform::StageWindow window(stage);
    if (options.fullscreen)
        window.showFullScreen();
    else
        window.show();

    std::unique_ptr<platform::ControlChannel> control;
    if (!options.controlPath.isEmpty()) {
        control = std::make_unique<platform::ControlChannel>(stage);
        if (!control->listen(options.controlPath)) return 1;
    }

    int exitCode = 0;
    if (!options.snapFile.isEmpty()) {
        context.scheduler().callLater(options.snapAfterMs, [&] {
            QImage img = platform::Renderer::renderStage(*stage);
            if (img.save(options.snapFile, "PNG")) {
                platform::debugLine(QStringLiteral("snapshot written to ") + options.snapFile);
            } else {
                platform::debugLine(QStringLiteral("cannot write snapshot ") + options.snapFile);
                exitCode = 1;
            }
            if (options.quitAfterSnap) QCoreApplication::exit(exitCode);
        });
    }
    int rc = app.exec();
    stage->removeChildren();
    return rc != 0 ? rc : exitCode;
}

}  // namespace shell

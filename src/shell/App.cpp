#include "shell/App.h"

#include "core/ConfigManager.h"
#include "platform/device/NfcControl.h"
#include "platform/device/NfcExtension.h"
#include "platform/device/QtWebView.h"
#include "platform/device/StageAlertPort.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/window/ControlChannel.h"
#include "platform/display/window/StageWindow.h"
#include "platform/ports/PortSet.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Settings.h"
#include "shell/Main.h"
#include "views/EntryPage.h"

#include <QApplication>
#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace core;
using namespace views;
using namespace std::chrono_literals;

namespace shell {

AppOptions parseOptions(const QStringList& arguments) {
    AppOptions o;
    auto value = [&](int& i, const QString& flag) -> QString {
        if (i + 1 >= arguments.size()) {
            o.errors << flag + u" needs a value"_s;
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
            o.snapAfter = platform::Millis(v.toDouble(&ok));
            if (!ok || o.snapAfter < 0ms) {
                o.errors << u"--snap-after needs milliseconds, not "_s + v;
                o.snapAfter = 0ms;
            }
        } else if (a == u"--snap-on-entry") {
            o.snapOnEntry = true;
        } else if (a == u"--quit-after-snap") {
            o.quitAfterSnap = true;
        } else if (a == u"--set") {
            QString v = value(i, a);
            int eq = int(v.indexOf(u'='));
            if (eq <= 0)
                o.errors << u"--set needs NAME=VALUE, not "_s + v;
            else if (!platform::Settings::find(v.left(eq)))
                o.errors << u"--set: no setting is named "_s + v.left(eq) +
                                u"; the settings are "_s + platform::Settings::names().join(u", ");
            else
                o.settings.emplace_back(v.left(eq), v.mid(eq + 1));
        } else {
            o.errors << u"unknown argument "_s + a;
        }
    }
    return o;
}

void addKioskCommands(platform::ControlChannel& control,
                      platform::device::DesktopExtensionPort& extensions,
                      platform::device::StageAlertPort& alerts) {
    using Reply = platform::ControlChannel::Reply;
    // "tag ID": a plate tag held to the reader.
    platform::device::addTagCommand(control, extensions);
    // "alerts": the native alerts open now, oldest first.
    control.addCommand(u"alerts"_s, [&alerts](const QStringList&, const QString&, Reply reply) {
        QJsonArray list;
        for (const auto& a : alerts.openAlerts())
            list.append(QJsonObject{{"title", a.title},
                                    {"message", a.message},
                                    {"buttons", QJsonArray::fromStringList(a.buttons)}});
        reply(platform::ControlChannel::ok({{"alerts", list}}));
    });
    // "alert-press INDEX": presses a button of the newest alert.
    control.addCommand(u"alert-press"_s,
                       [&alerts](const QStringList& args, const QString&, Reply reply) {
                           bool ok = false;
                           int index = args.value(0).toInt(&ok);
                           if (!ok || !alerts.pressButton(index))
                               return reply(platform::ControlChannel::error("no such button"));
                           reply(platform::ControlChannel::ok());
                       });
}

int runApp(int argc, char** argv) {
    const bool sandboxOff = platform::device::QtWebViewPort::prepareProcess();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    platform::Context context(
        std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real));
    if (sandboxOff)
        platform::debugLine(
            u"*** dorv-kiosk runs as root: the web view's sandbox is switched off"_s);
    AppOptions options = parseOptions(app.arguments());
    for (const auto& e : options.errors) platform::debugLine(u"dorv-kiosk: "_s + e);
    if (!options.errors.isEmpty()) return 2;
    for (const auto& [name, value] : options.settings) context.setSetting(name, value);
    platform::debugLine(u"*** dorv-kiosk starting"_s);

    QCoreApplication::setApplicationName(ConfigManager::applicationId());
    QCoreApplication::setApplicationVersion(QStringLiteral(DORV_VERSION));

    auto stage = std::make_shared<platform::Stage>();
    // The ports of the run, then the root; the alert layer stays on top.
    // The desktop NFC reader reads tags only from the control channel.
    const platform::QtPorts ports(*stage, !options.controlPath.isEmpty());
    ports.install(context);
    auto main = Main::create(*stage);

    platform::StageWindow window(stage);
    ports.webViews->setWindow(&window);
    if (options.fullscreen)
        window.showFullScreen();
    else
        window.show();

    std::unique_ptr<platform::ControlChannel> control;
    if (!options.controlPath.isEmpty()) {
        control = std::make_unique<platform::ControlChannel>(stage);
        control->setNativeOverlay(ports.webViews);
        addKioskCommands(*control, *ports.extensions, *ports.alerts);
        if (!control->listen(options.controlPath)) return 1;
    }

    int exitCode = 0;
    bool snapped = false;
    auto snap = [&] {
        if (snapped) return;
        snapped = true;
        QImage img = platform::Renderer::renderStage(*stage);
        ports.webViews->paintOver(img);
        if (img.save(options.snapFile, "PNG")) {
            platform::debugLine(u"snapshot written to "_s + options.snapFile);
        } else {
            platform::debugLine(u"cannot write snapshot "_s + options.snapFile);
            exitCode = 1;
        }
        if (options.quitAfterSnap) QCoreApplication::exit(exitCode);
    };
    if (!options.snapFile.isEmpty()) {
        context.scheduler().callLater(options.snapAfter, snap);
        if (options.snapOnEntry) {
            // Looked for a few times a second; the picture's fade-in is given time.
            constexpr platform::Millis kFadeIn{600};
            platform::TaskId watch = 0;
            watch = context.scheduler().callEvery(100ms, [&] {
                auto* entry = dynamic_cast<EntryPage*>(main->visibleView().get());
                if (!entry || !entry->currentSlide()) return;
                context.scheduler().cancel(watch);
                context.scheduler().callLater(kFadeIn, snap);
            });
        }
    }
    int rc = app.exec();
    stage->removeChildren();
    main.reset();
    ports.webViews->setWindow(nullptr);
    return rc != 0 ? rc : exitCode;
}

}  // namespace shell

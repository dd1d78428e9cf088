/*
 * Turns a command line into a running kiosk and an exit code. parseOptions gathers options and
 * errors in one pass, and runApp goes on only when there are no errors. It then builds the stage,
 * the ports, the root Main and the window in that order, adds the control channel and the Snapshot
 * when asked for, and enters the event loop. The commands and the Snapshot hold references to
 * objects that live in runApp, so the order of declaration there and the teardown after the loop
 * decide what outlives what.
 */
#include "shell/App.h"

#include "core/ConfigManager.h"
#include "platform/device/alert/StageAlertPort.h"
#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/device/nfc/NfcControl.h"
#include "platform/device/webview/QtWebViewPort.h"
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
#include "views/entry/EntryPage.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>

#include <chrono>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace core;
using namespace views;
using namespace std::chrono_literals;

namespace shell {

// Reading goes on after a mistake, so one run reports them all; the caller must look at errors
// before using the rest. The loop starts at 1 because entry 0 is the program name.
AppOptions parseOptions(const QStringList& arguments) {
    AppOptions o;
    auto value = [&](int& i, const QString& flag) -> QString {
        if (i + 1 >= arguments.size()) {
            o.errors << flag + u" needs a value"_s;
            return {};
        }
        // Moves the caller's loop index on as well, so the value is not read again as a flag. The
        // next argument is taken whatever it looks like: "--snap --fullscreen" names a file
        // "--fullscreen".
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
            // A missing value comes back empty, fails the conversion and so adds a second error
            // after the one from value().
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
            // Refuses both a missing "=" (-1) and an empty name (0). Only the first "=" splits:
            // "a=b=c" gives the name "a" and the value "b=c".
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
        // Built anew for each request, so the reply shows the alerts as they stand at that moment.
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
                           // A missing argument reads as an empty string, which fails toInt and
                           // ends in the same error as an index the port turns down.
                           int index = args.value(0).toInt(&ok);
                           if (!ok || !alerts.pressButton(index))
                               return reply(platform::ControlChannel::error("no such button"));
                           reply(platform::ControlChannel::ok());
                       });
}

namespace {

// The control channel at `path` with the kiosk's commands; none when it
// cannot listen there.
std::unique_ptr<platform::ControlChannel> openControl(const QString& path,
                                                      const std::shared_ptr<platform::Stage>& stage,
                                                      const platform::QtPorts& ports) {
    auto control = std::make_unique<platform::ControlChannel>(stage);
    control->setNativeOverlay(ports.webViews);
    addKioskCommands(*control, *ports.extensions, *ports.alerts);
    // A null result makes runApp return 1 instead of running without the channel that was asked
    // for.
    if (!control->listen(path)) return nullptr;
    return control;
}

// The PNG of the stage (--snap): written once, after --snap-after at the
// latest, or with --snap-on-entry as soon as the entry page shows a picture.
class Snapshot {
public:
    Snapshot(const AppOptions& options, platform::Stage& stage, Main& main,
             platform::device::QtWebViewPort& webViews)
        : _options(options), _stage(stage), _webViews(webViews) {
        auto& scheduler = platform::Context::current().scheduler();
        // The deadline runs in every case. With --snap-after 10000 and --snap-on-entry, a picture
        // found at 4000 ms is written at about 4600 ms and the deadline then does nothing; with
        // the default of 0 the deadline comes due first.
        scheduler.callLater(_scope, options.snapAfter, [this] { write(); });
        if (!options.snapOnEntry) return;
        // Looked for a few times a second; the picture's fade-in is given time.
        scheduler.callEvery(_watch, 100ms, [this, &main, &scheduler] {
            auto* entry = dynamic_cast<EntryPage*>(main.visibleView().get());
            if (!entry || !entry->currentSlide()) return;
            // Ends the polling only; the deadline sits in _scope and stays armed, which is why the
            // two have separate scopes.
            _watch.clear();
            scheduler.callLater(_scope, 600ms, [this] { write(); });
        });
    }
    int exitCode() const { return _exitCode; }

private:
    void write() {
        // Both the deadline and the entry-page call can get here; the first one writes and the
        // later one returns.
        if (_written) return;
        _written = true;
        QImage img = platform::Renderer::renderStage(_stage);
        // Painted after the stage is rendered, so the web views end up over the stage's own
        // picture.
        _webViews.paintOver(img);
        if (img.save(_options.snapFile, "PNG")) {
            platform::debugLine(u"snapshot written to "_s + _options.snapFile);
        } else {
            platform::debugLine(u"cannot write snapshot "_s + _options.snapFile);
            _exitCode = 1;
        }
        if (_options.quitAfterSnap) QCoreApplication::exit(_exitCode);
    }

    // These references are not owned: the options, the stage and the ports in runApp must outlive
    // this object.
    const AppOptions& _options;
    platform::Stage& _stage;
    platform::device::QtWebViewPort& _webViews;
    bool _written = false;
    int _exitCode = 0;
    platform::Scope _watch;
    platform::Scope _scope;
};

}  // namespace

// Returns 2 for a bad command line, 1 when the control channel cannot listen or the snapshot
// cannot be saved, and otherwise the code of the event loop.
int runApp(int argc, char** argv) {
    const bool sandboxOff = platform::device::QtWebViewPort::prepareProcess();
    // Qt takes this attribute into account only when it is set before the application object is
    // made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    platform::Context context(
        std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real));
    if (sandboxOff)
        platform::debugLine(
            u"*** dorv-kiosk runs as root: the web view's sandbox is switched off"_s);
    const AppOptions options = parseOptions(app.arguments());
    for (const auto& e : options.errors) platform::debugLine(u"dorv-kiosk: "_s + e);
    if (!options.errors.isEmpty()) return 2;
    // Applied in command-line order and before the log rules are read just below.
    for (const auto& [name, value] : options.settings) context.setSetting(name, value);
    platform::applyLogRules(platform::Settings::logRules());
    platform::debugLine(u"*** dorv-kiosk starting"_s);
    QCoreApplication::setApplicationName(ConfigManager::applicationId());
    QCoreApplication::setApplicationVersion(QStringLiteral(DORV_VERSION));

    auto stage = std::make_shared<platform::Stage>();
    // The desktop NFC reader reads tags only from the control channel; the
    // alert layer lies on the stage, above the root laid next.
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
        control = openControl(options.controlPath, stage, ports);
        if (!control) return 1;
    }
    std::optional<Snapshot> snapshot;
    if (!options.snapFile.isEmpty()) snapshot.emplace(options, *stage, *main, *ports.webViews);

    int rc = app.exec();
    // Read before the reset, which destroys the object that holds the code.
    const int snapCode = snapshot ? snapshot->exitCode() : 0;
    // Goes first in the teardown: its polling call refers to main, and its write renders the
    // stage.
    snapshot.reset();
    stage->removeChildren();
    main.reset();
    // The ports are declared before the window and so outlive it; the pointer must be dropped
    // while the window still exists.
    ports.webViews->setWindow(nullptr);
    // A failure of the loop wins. A snapshot that could not be saved still gives 1 when the loop
    // itself ended with 0.
    return rc != 0 ? rc : snapCode;
}

}  // namespace shell

/*
 * Runs the real shell::Main against in-memory ports, on a clock that moves only when a test
 * advances it. A test writes settings, calls start(), then uses run() or runUntil(), which take
 * turns between answering waiting requests through serve() and moving the clock. The public fields
 * steer those answers and count them, so a test sets them before the requests they concern are
 * served.
 */
#pragma once

#include "core/ConfigManager.h"
#include "platform/device/alert/AlertPort.h"
#include "platform/device/alert/StageAlertPort.h"
#include "platform/device/launcher/FakeApplicationPort.h"
#include "platform/device/launcher/FakeLauncherPort.h"
#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/display/Stage.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "shell/Main.h"
#include "support/ContextFixture.h"
#include "support/Pictures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>

namespace testsupport {

using namespace std::chrono_literals;

// One kiosk run on virtual time: a stage, the fake HTTP port answered as the
// back-end would (probe, application mode, master data, pictures), files in
// memory and the native alert drawn on the stage.
class ShellTest : public ContextTest {
public:
    ShellTest() {
        // The probe and media addresses are the prefixes serve() matches on, so changing one here
        // means changing it there.
        context.setSetting("staticBase", "https://static.test/");
        context.setSetting("mediaBase", "https://media.test/");
        context.setSetting("probeUrl", "http://probe.test/");
        platform::PortSet{.alerts = alerts, .extensions = extensions}.install(context);
        files->setPermission(platform::io::Permission::Granted);
        // One category that links to both products by id. The menu is turned into JSON at each
        // answer, so a test may change it up to then.
        menu = QJsonObject{{"categories", QJsonArray{category("c1", {"p1", "p2"})}},
                           {"products", QJsonArray{product("p1", 1), product("p2", 2)}},
                           {"filters", QJsonArray{}},
                           {"plateCategories", QJsonArray{}}};
    }
    // The stage is a member and still alive here. Main leaves it and is released before the
    // singles are dropped.
    ~ShellTest() override {
        if (main && main->parent()) stage.removeChild(main.get());
        main.reset();
        context.dropSingles();
    }

    static QJsonObject product(const QString& id, int sortKey) {
        return QJsonObject{{"productId", id},
                           {"sortKey", sortKey},
                           {"plateCategoryid", 0},
                           {"price", 2.5},
                           {"isDeleted", false},
                           {"isAvailable", true},
                           {"imageRectangular", id + ".jpg"}};
    }
    static QJsonObject category(const QString& id, const QStringList& products) {
        QJsonArray links;
        for (const auto& p : products) links.append(QJsonObject{{"productId", p}});
        return QJsonObject{{"categoryId", id},        {"sortKey", 1},
                           {"isDeleted", false},      {"products", links},
                           {"hasSubCategory", false}, {"imageRectangular", id + ".jpg"}};
    }
    // Every media address gets this same PNG, even though the menu's image names end in .jpg.
    static QByteArray picture() { return pngBytes(8, 6, Qt::red); }

    // Takes raw bytes, so a test can also store text that is no valid settings file.
    void writeSettings(const QByteArray& text) {
        files->write(platform::io::Root::Documents, core::ConfigManager::PATH_CONFIG_FILE(), text);
    }
    void writeGoodSettings(const QString& language = "de") {
        writeSettings(QJsonDocument(QJsonObject{{"debug", false},
                                                {"restaurant", "Probenau"},
                                                {"seatNumber", "5"},
                                                {"prodServer", "https://main.test"},
                                                {"devServer", "https://dev.test"},
                                                {"socketHub", "hub"},
                                                {"language", language}})
                          .toJson());
    }

    void start() { main = shell::Main::create(stage); }

    // Ends this run and makes a fresh one (for tables of cases in one test).
    void freshRun() {
        // Open alerts are answered while main still exists; the loop ends when no press is taken.
        while (alerts->pressButton(0)) {
        }
        stage.removeChildren();
        // Clearing the stage also took off the layer the alerts are drawn on.
        stage.addChild(alerts->layer());
        main.reset();
        context.dropSingles();
        http->clear();
        // Earlier settings are gone with the old files, so they must be written again before
        // start(). The menu, hubOn, masterDataStatus, onePictureAtATime and extraServe keep their
        // values.
        files = std::make_shared<platform::io::MemoryFileSystem>();
        files->setPermission(platform::io::Permission::Granted);
        platform::PortSet{.files = files}.install(context);
        masterDataRequests = pictureRequests = 0;
    }

    // Answers every request that waits, as the back-end would.
    void serve() {
        int pictures = 0;
        for (platform::net::FakeHttpCall* call : http->running()) {
            const QString url = call->request.url;
            if (url.startsWith("http://probe.test"))
                call->respond(200, "ok");
            else if (url.contains("signal.json"))
                call->respond(200, QJsonDocument(QJsonObject{{"signal", hubOn}}).toJson());
            else if (url.contains("/api/MasterData")) {
                // Counted before the answer is chosen, so failed requests count too. The match is
                // by path, whichever server the settings name.
                ++masterDataRequests;
                // Status 0 means a transfer that fails without any HTTP response; any other status
                // is sent with the menu as its body.
                if (masterDataStatus == 0)
                    call->fail();
                else
                    call->respond(masterDataStatus, QJsonDocument(menu).toJson());
            } else if (url.startsWith("https://media.test")) {
                // Later pictures stay waiting for another pass and are not counted yet. run(16ms)
                // makes two passes, so it answers up to two pictures.
                if (onePictureAtATime && pictures++ > 0) continue;
                ++pictureRequests;
                call->respond(200, picture());
            } else if (!extraServe || !extraServe(*call)) {
                // The hook sees only requests that no branch above took. Returning true keeps the
                // 404 away, even if the hook left the call unanswered.
                call->respond(404);
            }
        }
    }
    // Runs the kiosk for the span, answering requests as they come.
    void run(platform::Millis span) {
        const double end = scheduler().now() + span.count();
        // The last step is cut to fit: a span of 40 ms runs as 16, 16 and 8.
        while (scheduler().now() < end) {
            serve();
            advance(platform::Millis(std::min(16.0, end - scheduler().now())));
        }
        // Requests sent during the last step are answered too, and advancing by zero runs what is
        // then due without moving the clock.
        serve();
        advance(0ms);
    }
    // The condition is tested before the time, so one already true returns at once. Steps are
    // whole: with a limit of 100 ms it gives up at 112.
    bool runUntil(const std::function<bool()>& pred, platform::Millis max = 10s) {
        const double end = scheduler().now() + max.count();
        while (!pred()) {
            if (scheduler().now() >= end) return false;
            run(16ms);
        }
        return true;
    }
    // Starts and runs until the entry page stands (the whole start-up).
    void startToEntryPage() {
        writeGoodSettings();
        start();
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_TRUE(runUntil([&] { return main->started() && visible() == "EntryPage"; }));
    }

    // The class of the page shown, or empty.
    QString visible() const {
        return main && main->visibleView() ? main->visibleView()->typeName() : QString();
    }
    bool onStage(const QString& name) const { return stage.getChildByName(name) != nullptr; }
    // Only a direct child of the stage counts; null gives false.
    bool onStage(const platform::DisplayObject* o) const { return o && o->parent() == &stage; }
    std::vector<platform::device::ShownAlert> openAlerts() const { return alerts->openAlerts(); }
    void tapAt(QPointF p) { stage.tap(p); }

    // Declared before alerts, whose initializer needs it.
    platform::Stage stage;
    std::shared_ptr<platform::net::FakeHttpPort> http = fakes.http;
    // Starts as the context's own file system; after freshRun() it is a different object from
    // fakes.files.
    std::shared_ptr<platform::io::MemoryFileSystem> files = fakes.files;
    std::shared_ptr<platform::device::StageAlertPort> alerts =
        std::make_shared<platform::device::StageAlertPort>(stage);
    std::shared_ptr<platform::device::DesktopExtensionPort> extensions =
        std::make_shared<platform::device::DesktopExtensionPort>(true);
    std::shared_ptr<platform::device::FakeApplicationPort> application = fakes.application;
    std::shared_ptr<platform::device::FakeLauncherPort> launcher = fakes.launcher;
    std::shared_ptr<shell::Main> main;
    QJsonObject menu;
    bool hubOn = false;
    bool onePictureAtATime = false;
    int masterDataStatus = 200;
    int masterDataRequests = 0;
    int pictureRequests = 0;
    std::function<bool(platform::net::FakeHttpCall&)> extraServe;
};

}  // namespace testsupport

/*
 * Shows the customer login and the customer page for one seat, with the server played by a fake
 * HTTP port. Each snapshot sets the configuration, puts its page on the stage and then answers the
 * waiting requests by a part of their URL. The confirmation goes on from a loaded login page by
 * setting a customer and sending the login event.
 */
#include "SnapRegistry.h"

#include "core/ConfigManager.h"
#include "core/event/AppEvent.h"
#include "data/models/vo/Customer.h"
#include "hub/SignalRManager.h"
#include "platform/net/FakeHttp.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "views/customer/Dashboard.h"
#include "views/customer/LoginPage.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;
using namespace hub;
using namespace views;
using namespace std::chrono_literals;

namespace {

// Fake ports for seat 5 of Probenau; `answer` gets every request that waits
// once the page is on the stage.
std::shared_ptr<platform::net::FakeHttpPort> customerPorts() {
    // The configuration is set before the port is handed out, so a page made afterwards finds its
    // seat and servers.
    ConfigManager::instance().init(QJsonObject{{"debug", false},
                                               {"restaurant", "Probenau"},
                                               {"seatNumber", 5},
                                               {"prodServer", "https://main.test"},
                                               {"devServer", "https://main.test"}});
    return snap::ports().http;
}

// Every running request whose URL contains `path` is answered, and the rest stay waiting. With
// `fail` set, `body` is not used.
void answer(platform::net::FakeHttpPort& http, const QString& path, const QJsonObject& body,
            bool fail = false) {
    for (auto* call : http.running()) {
        if (!call->request.url.contains(path)) continue;
        if (fail)
            call->fail();
        else
            call->respond(200, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
}

const QJsonObject kCode{
    {"qrCode", "https://my.korvels.ch/dorv/login?issuer=098005&session=4f1c9e2a7b3d5e60"}};

// The page has to be on the stage before answer() runs, since only requests already running are
// looked at.
std::shared_ptr<LoginPage> loginPage(platform::Stage& stage, bool fail = false) {
    auto http = customerPorts();
    auto page = std::make_shared<LoginPage>();
    stage.addChild(page);
    answer(*http, "/QRCode", kCode, fail);
    // A step of zero length gives the scheduler a turn without moving the clock on.
    platform::Context::current().scheduler().advance(0ms);
    return page;
}

snap::SnapRegistry::Registration login(u"login-page"_s, u"the customer login with its QR code"_s,
                                       [](platform::Stage& stage) { loginPage(stage); });

snap::SnapRegistry::Registration loginFailed(
    u"login-page-failed"_s, u"the customer login when its code could not be loaded"_s,
    [](platform::Stage& stage) { loginPage(stage, true); });

snap::SnapRegistry::Registration loginConfirmed(
    u"login-confirmed"_s, u"the login confirmation (--advance 400: turning, 1000: confirmed)"_s,
    [](platform::Stage& stage) {
        loginPage(stage);
        // The customer is set before the event goes out, so a listener that reads it finds it
        // there.
        ConfigManager::instance().customer = std::make_shared<Customer>(u"snap"_s);
        SignalRManager::instance().dispatchEvent(AppEvent::SSO_LOGIN);
    });

snap::SnapRegistry::Registration customerPage(
    u"customer-page"_s, u"the customer page of a logged-in guest with the account tiles"_s,
    [](platform::Stage& stage) {
        auto http = customerPorts();
        ConfigManager::instance().customer = std::make_shared<Customer>(u"snap"_s);
        stage.addChild(std::make_shared<Dashboard>());
        // Only requests with "/Customers" in their URL get this answer; others the page may have
        // made remain open.
        answer(*http, "/Customers", QJsonObject{{"firstName", "Anna"}, {"lastName", "Muster"}});
    });

}  // namespace

#pragma once

#include "support/HubFixture.h"

#include "core/ConfigManager.h"
#include "core/enum/ActionEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiUser.h"
#include "data/models/vo/Customer.h"
#include "hub/SignalRManager.h"
#include "platform/device/alert/FakeAlertPort.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <initializer_list>
#include <memory>
#include <vector>

namespace testsupport {

using namespace std::chrono_literals;

// The customer pages on a stage: branch 98 at seat 5 against https://main.test
// with the hub off, fake HTTP and sockets that answer nothing by themselves, and
// the native alerts kept. Records the navigation events that reach the stage.
class CustomerTest : public HubTest {
protected:
    static inline const QString kQrCode =
        QStringLiteral("https://my.korvels.ch/dorv/login?issuer=098005&session=4f1c9e2a");

    CustomerTest() {
        core::ConfigManager::instance().init(QJsonObject{{"debug", false},
                                                         {"restaurant", "Probenau"},
                                                         {"seatNumber", 5},
                                                         {"prodServer", "https://main.test"},
                                                         {"devServer", "https://dev.test"},
                                                         {"socketHub", "hub"}});
        core::ConfigManager::setSignal(false);
        core::L::instance();
        stage.addEventListener(core::AppEvent::ACTION_SELECTED, [this](platform::Event& e) {
            if (auto* app = dynamic_cast<core::AppEvent*>(&e)) selected.push_back(app->action());
        });
        stage.addEventListener(core::AppEvent::SSO_LOGOUT, [this](platform::Event& e) {
            if (auto* app = dynamic_cast<core::AppEvent*>(&e)) loggedOut.push_back(app->action());
        });
    }
    ~CustomerTest() override { stage.removeChildren(); }

    // The request still waiting whose address holds `part`, or null.
    platform::net::FakeHttpCall* waiting(const QString& part) const {
        for (auto* call : http->running())
            if (call->request.url.contains(part)) return call;
        return nullptr;
    }
    // Answers the waiting request of `part`; status 0 fails the transfer.
    void answer(const QString& part, int status, const QByteArray& body = {}) {
        auto* call = waiting(part);
        ASSERT_NE(call, nullptr) << part.toStdString();
        if (status == 0)
            call->fail();
        else
            call->respond(status, body);
        advance(0ms);
    }
    static QByteArray json(const QJsonObject& o) {
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    void answerCode(const QString& text = kQrCode) {
        answer("/QRCode", 200, json(QJsonObject{{"qrCode", text}, {"issuer", "098005"}}));
    }
    // The hub's login message over the socket, as the back-end sends it.
    void login(const QString& token = QStringLiteral("guest-token-1")) {
        if (!_connected) {
            ASSERT_NE(waiting("/signalr/negotiate"), nullptr);
            waiting("/signalr/negotiate")->respond(200, negotiation());
            advance(0ms);
            socket().serveOpen();
            _connected = true;
        }
        serveCall("ssoLogin", QJsonObject{{"at", token}});
        advance(0ms);
    }
    // Removes `page` while its request of `part` waits: the request is closed,
    // the client idle, and no alert follows however long it would have taken.
    void leaveWhileWaiting(platform::DisplayObject& page, const QString& part) {
        auto* request = waiting(part);
        ASSERT_NE(request, nullptr) << part.toStdString();
        stage.removeChild(&page);
        EXPECT_TRUE(request->closed());
        EXPECT_EQ(data::ApiUser::instance().status(), core::DorvLoaderStatus::IDLE);
        advance(10000ms);
        EXPECT_TRUE(alerts->open().empty());
    }
    // The page's header picture is the library's one bmRuFace, and none of
    // `shown` (what the page shows) covers any part of its box.
    void expectHeaderUnder(const platform::Bitmap& header,
                           std::initializer_list<const platform::DisplayObject*> shown) {
        EXPECT_EQ(header.bitmapData().cacheKey(),
                  platform::library::Library::instance().bitmapData("bmRuFace").cacheKey());
        const QRectF box = header.getBounds(&stage);
        EXPECT_TRUE(QRectF(0, 0, 1280, 800).contains(box));
        for (const auto* object : shown) {
            SCOPED_TRACE(object->name().toStdString());
            const QRectF over = object->getBounds(&stage);
            EXPECT_FALSE(over.intersects(box))
                << "header " << box.x() << "," << box.y() << " " << box.width() << "x"
                << box.height() << " under " << over.x() << "," << over.y() << " " << over.width()
                << "x" << over.height();
        }
    }
    void tap(QPointF p) { stage.tap(p); }
    QStringList alertMessages() const {
        QStringList out;
        for (const auto& a : alerts->open()) out << a.alert.message;
        return out;
    }

    platform::Stage stage;
    std::shared_ptr<platform::device::FakeAlertPort> alerts = fakes.alerts;
    std::vector<const core::ActionEnum*> selected;
    std::vector<const core::ActionEnum*> loggedOut;

private:
    bool _connected = false;
};

}  // namespace testsupport

#pragma once

#include "support/HubFixture.h"

#include "core/ConfigManager.h"
#include "core/enum/ActionEnum.h"
#include "core/enum/LanguageEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/L.h"
#include "platform/display/Stage.h"
#include "views/components/wheel/ActionButton.h"
#include "views/components/wheel/HelpButton.h"
#include "views/components/wheel/LanguageButton.h"
#include "views/components/wheel/WheelArt.h"
#include "views/proxies/NavigationProxy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace testsupport {

using namespace std::chrono_literals;

// A wheel on a stage, branch 98 at seat 5, service calls over HTTP unless a test
// switches the hub on; the fake ports answer nothing by themselves.
class WheelTest : public HubTest {
protected:
    WheelTest() {
        context.setSetting("prodServerApi1", "https://api1.test");
        core::ConfigManager::instance().init(QJsonObject{{"debug", false},
                                                         {"restaurant", "Probenau"},
                                                         {"seatNumber", 5},
                                                         {"prodServer", "https://main.test"},
                                                         {"prodServerApi1", "https://api1.test"},
                                                         {"socketHub", "hub"}});
        core::ConfigManager::setSignal(false);
        core::L::instance();
    }
    ~WheelTest() override { stage->removeChildren(); }

    views::NavigationProxy& nav() { return views::NavigationProxy::instance(); }
    // Adds the view and lets the opening run to its end.
    void open() {
        stage->addChild(nav().view());
        advance(2000ms);
    }
    static QPointF corner() { return {views::NavigationProxy::XPOS, views::NavigationProxy::YPOS}; }
    // A point on action arm i of the open wheel (not turned), r px out.
    static QPointF onArm(int i, double r = 520) {
        return corner() + views::WheelArt::polar(r, -views::WheelArt::ARM_SPREAD * i);
    }
    // German 0, French 1, English 2, in the order of the language table.
    QPointF onLanguage(int i) {
        static const double angles[] = {0, -2 * views::WheelArt::LANGUAGE_SPREAD,
                                        -views::WheelArt::LANGUAGE_SPREAD};
        return corner() + views::WheelArt::polar(200, angles[i]);
    }
    void tap(QPointF p) { stage->tap(p); }
    void tapHelp() { tap({views::HelpButton::X, views::HelpButton::Y}); }
    // The HTTP service-call requests sent so far, as their bodies.
    std::vector<QJsonObject> serviceCalls() const {
        std::vector<QJsonObject> out;
        for (const auto& call : http->calls())
            if (call->request.url.endsWith("/ServiceCalls"))
                out.push_back(QJsonDocument::fromJson(call->request.body).object());
        return out;
    }
    // Records the types heard on the stage.
    void listenOnStage(const QString& type) {
        stage->addEventListener(scope, type, [this](platform::Event& e) { heard << e.type(); });
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    platform::Scope scope;
    QStringList heard;
};

}  // namespace testsupport

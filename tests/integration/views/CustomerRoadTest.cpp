// The customer road in one process: the kiosk's root on the real HTTP, socket
// and file ports against the stand-in back-end. No arm of the wheel leads to
// the login page, so the test asks the root for the customer action as the
// login page itself does.
#include "support/IntegrationFixture.h"

#include "core/ConfigManager.h"
#include "core/enum/ActionEnum.h"
#include "data/api/ApiUser.h"
#include "data/models/vo/Customer.h"
#include "hub/SignalRManager.h"
#include "platform/device/alert/StageAlertPort.h"
#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/picture/QrCode.h"
#include "shell/Main.h"
#include "views/customer/Dashboard.h"
#include "views/customer/LoginPage.h"
#include "views/proxies/NavigationProxy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace core;
using namespace data;
using namespace hub;
using namespace views;
using namespace shell;

namespace {

// Upper bound for the wait on start-up, three minutes; it is handed to waitFor together with the
// condition it limits.
constexpr platform::Millis kStartupBound{180000};

class CustomerRoadTest : public testsupport::IntegrationTest {
protected:
    // The back-end has to be up first, because its addresses become settings. A failed ASSERT here
    // skips the test body, but TearDown still runs, then with main null.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(startBackend());
        const QJsonObject& info = backend.info();
        context.setSetting("staticBase", backend.staticBase());
        context.setSetting("mediaBase", backend.mediaBase());
        context.setSetting("probeUrl", backend.probeUrl());
        context.setSetting("prodServerApi1", info.value("api1").toString());
        context.setSetting("devServerApi1", info.value("api1").toString());
        context.setSetting("caBundle", backend.caPath());
        context.setSetting("documentsDir", folder.path() + "/documents");
        context.setSetting("storageDir", folder.path() + "/storage");
        useQtNetwork();
        auto files = useQtFiles();
        // The intro's video plays in a fake: this road needs no decoder.
        platform::PortSet{
            .alerts = alerts,
            .extensions = std::make_shared<platform::device::DesktopExtensionPort>(false)}
            .install(context);
        // The settings file is written through the file port just installed, at the path
        // ConfigManager names, and before the test body creates Main.
        const QJsonObject settings{{"debug", false},
                                   {"prodServer", backend.serverBase()},
                                   {"devServer", backend.serverBase()},
                                   {"socketHub", "RuzedazOzi"},
                                   {"restaurant", "Probenau"},
                                   {"seatNumber", "5"},
                                   {"language", "de"}};
        ASSERT_TRUE(files->write(platform::io::Root::Documents, ConfigManager::PATH_CONFIG_FILE(),
                                 QJsonDocument(settings).toJson()));
    }
    // Empties the stage before the root is released, while the stage itself is still alive.
    // Resetting main is harmless when SetUp failed before it was created.
    void TearDown() override {
        stage.removeChildren();
        main.reset();
    }

    // Gives an empty string while there is no root or no visible view, so it can be polled during
    // start-up.
    QString visible() const {
        return main && main->visibleView() ? main->visibleView()->typeName() : QString();
    }
    // Null when the visible view is of another type, which lets a test assert the page and fetch
    // it in one step. Unlike visible(), it needs main to exist.
    template <class Page>
    std::shared_ptr<Page> page() const {
        return std::dynamic_pointer_cast<Page>(main->visibleView());
    }
    bool registered() {
        for (const QJsonValue& v : backend.control("GET", "/hub/invocations").array())
            if (v.toObject().value("M") == "registerRestaurant") return true;
        return false;
    }

    QTemporaryDir folder;
    // Declared before alerts and main: alerts is built from the stage, and members are destroyed
    // in reverse order, so the stage outlives both.
    platform::Stage stage;
    std::shared_ptr<platform::device::StageAlertPort> alerts =
        std::make_shared<platform::device::StageAlertPort>(stage);
    std::shared_ptr<Main> main;
};

TEST_F(CustomerRoadTest, TheCodeALoginOverTheHubTheCustomerPageAndTheLogout) {
    main = Main::create(stage);
    ASSERT_TRUE(
        waitFor([&] { return main->started() && visible() == "EntryPage"; }, kStartupBound));
    // The stand-in starts with the hub off: nothing has connected yet.
    EXPECT_FALSE(context.findSingle<SignalRManager>());

    // The page is fetched right after this call without a wait, so the switch to the login page
    // has to happen within it. Only the code picture is waited for.
    main->actionSelected(ActionEnum::MY_KORVELS);
    auto login = page<LoginPage>();
    ASSERT_TRUE(login);
    ASSERT_TRUE(waitFor([&] { return login->code() != nullptr; }));
    const QString text = ApiUser::instance().object().value("qrCode").toString();
    EXPECT_TRUE(text.startsWith("https://my.korvels.ch/dorv/login?issuer=098005&session="))
        << text.toStdString();
    // QImage compares unequal when the formats differ, so the expected picture is first converted
    // to the format of the shown one.
    EXPECT_EQ(login->code()->bitmapData(),
              platform::device::QrCode::picture(text, 400).convertToFormat(
                  login->code()->bitmapData().format()));
    EXPECT_TRUE(alerts->openAlerts().empty());

    // The page connected the hub although the application mode has it off.
    ASSERT_TRUE(waitFor([&] { return registered(); }));
    // Posted only after the registration has been seen, so that the kiosk is already on the hub
    // when the login is sent out.
    const QJsonObject sent =
        backend.control("POST", "/hub/sso-login", QJsonDocument(QJsonObject{{"qrCode", text}}))
            .object();
    ASSERT_EQ(sent.value("sent").toInt(), 1);
    // The confirmation is read from the login page held in the local pointer, which stays valid
    // after the dashboard has replaced that page as the visible view.
    ASSERT_TRUE(waitFor([&] { return login->confirmation() != nullptr; }));
    ASSERT_TRUE(waitFor([&] { return visible() == "Dashboard"; }));

    auto customer = page<Dashboard>();
    ASSERT_TRUE(waitFor([&] { return customer->logout() != nullptr; }));
    const QString expected =
        sent.value("firstName").toString() + " " + sent.value("lastName").toString();
    EXPECT_EQ(expected, "Anna Muster");
    EXPECT_EQ(customer->logout()->child<platform::TextField>("tfUser")->text(), expected);
    ASSERT_TRUE(ConfigManager::instance().customer);
    EXPECT_EQ(ConfigManager::instance().customer->customerId(), "K-100245");
    EXPECT_EQ(customer->tiles().size(), 3u);

    // The bounds are taken in stage coordinates, as the tap needs them. The checks that follow do
    // not wait: the logout must clear the customer and change the page within the tap.
    stage.tap(customer->logout()->getBounds(&stage).center());
    EXPECT_FALSE(ConfigManager::instance().customer);
    EXPECT_EQ(visible(), "CategoryPage");
    // Compares addresses: the selected action must be the ORDER object itself, not an equal copy.
    EXPECT_EQ(NavigationProxy::instance().selectedAction(), &ActionEnum::ORDER);
    EXPECT_TRUE(alerts->openAlerts().empty());
}

}  // namespace

// The wheel menu of the kiosk binary against the stand-in back-end, driven
// through the control channel: the menu button opens it, a tap on an action arm
// opens that action's page and closes the wheel.
#include "support/KioskFixture.h"

using namespace std::chrono_literals;

namespace {

class WheelKioskTest : public testsupport::KioskTest {};

TEST_F(WheelKioskTest, TheMenuButtonOpensTheWheelAndAnArmOpensItsPage) {
    writeGoodSettings();
    startKiosk();
    QString shown = waitForTree("EntryPage", 90000ms);
    ASSERT_TRUE(shown.contains("EntryPage")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("mcNavigation"));

    ASSERT_TRUE(ask("tap 1218 62").value("ok").toBool());
    // The opening takes 1.9 s.
    ASSERT_TRUE(ask("wait 2200").value("ok").toBool());
    shown = tree();
    ASSERT_TRUE(shown.contains("mcNavigation")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("TELLERPREISE"));
    EXPECT_TRUE(shown.contains("SERVICE RUFEN"));
    const QString open = dir.filePath("open.png");
    ASSERT_TRUE(ask("snap " + open).value("ok").toBool());

    ASSERT_TRUE(ask("tap " + at(onArm(1))).value("ok").toBool());
    shown = waitForTree("PlatePricesPage");
    EXPECT_TRUE(shown.contains("PlatePricesPage")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("EntryPage"));
    EXPECT_FALSE(shown.contains("mcNavigation")) << "the wheel closed";
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace

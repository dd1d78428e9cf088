// The wheel menu of the kiosk binary against the stand-in back-end, driven
// through the control channel: the menu button opens it, a tap on an action arm
// opens that action's page and closes the wheel.
#include "support/KioskTest.h"

#include <cmath>
#include <numbers>

namespace {

class WheelKioskTest : public testsupport::KioskTest {
protected:
    // A point on action arm i of the open wheel, r px out from its turning point.
    static QString onArm(int i, double r = 520) {
        const double a = -15.0 * i * std::numbers::pi / 180;
        return QStringLiteral("%1 %2")
            .arg(qRound(1218 - r * std::cos(a)))
            .arg(qRound(62 - r * std::sin(a)));
    }
};

TEST_F(WheelKioskTest, TheMenuButtonOpensTheWheelAndAnArmOpensItsPage) {
    writeGoodSettings();
    startKiosk();
    QString shown = waitForTree("EntryPage", 90000);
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

    ASSERT_TRUE(ask("tap " + onArm(1)).value("ok").toBool());
    shown = waitForTree("PlatePricesPage");
    EXPECT_TRUE(shown.contains("PlatePricesPage")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("EntryPage"));
    EXPECT_FALSE(shown.contains("mcNavigation")) << "the wheel closed";
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace

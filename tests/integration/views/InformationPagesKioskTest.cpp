// The information pages of the kiosk binary against the stand-in back-end:
// the wheel's guarantee and Brisal arms open pages that download the signed
// sample modules, verify them with the development key's public key and run
// them; a module that does not arrive shows the no-content panel.
#include "support/KioskFixture.h"

using namespace std::chrono_literals;

namespace {

class InformationPagesKioskTest : public testsupport::KioskTest {
protected:
    void openFromWheel(int arm) {
        // The wheel of the page before has gone.
        settle();
        ASSERT_TRUE(chooseFromWheel(arm));
    }
    static constexpr int kGuarantee = 3;
    static constexpr int kBrisal = 5;
};

TEST_F(InformationPagesKioskTest, TheWheelOpensTheSignedModulesAndAFailedOneShowsThePanel) {
    writeGoodSettings();
    startKiosk();
    QString shown = waitForTree("EntryPage", 90000ms);
    ASSERT_TRUE(shown.contains("EntryPage")) << shown.toStdString();

    openFromWheel(kGuarantee);
    shown = waitForTree("Die Korvel's Frische-Garantie");
    ASSERT_TRUE(shown.contains("GuaranteePage")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("ContentModule"));
    EXPECT_FALSE(shown.contains("mcNoContent"));
    EXPECT_EQ(backend.requestsOf("mvx").size(), 2);

    openFromWheel(kBrisal);
    shown = waitForTree("Brisal – der Tee von Korvel's");
    ASSERT_TRUE(shown.contains("BrisalPage")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("GuaranteePage"));

    // The guarantee again, now without its signature: a fresh download, and
    // the module does not run.
    ASSERT_TRUE(backend.armFault(QJsonObject{{"endpoint", "mvx"}, {"count", -1}, {"status", 404}}));
    openFromWheel(kGuarantee);
    shown = waitForTree("mcNoContent");
    ASSERT_TRUE(shown.contains("GuaranteePage")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Inhalt kann leider nicht angezeigt werden."));
    EXPECT_FALSE(shown.contains("ContentModule"));
    EXPECT_GE(backend.requestsOf("mvx").size(), 5);
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace

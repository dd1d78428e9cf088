// The set-up page of the kiosk binary, driven through its control channel: a
// kiosk without a settings file shows it; the form filled in and saved writes
// the file, reboot quits the app, and the next start runs with the new
// settings.
#include "support/KioskFixture.h"

using namespace std::chrono_literals;

namespace {

class ConfigPageKioskTest : public testsupport::KioskTest {
protected:
    QJsonObject settingsFile() {
        QFile f(dir.filePath("documents/dorv.kiosk/config_dorv.txt"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    void press(const QString& command) {
        ASSERT_TRUE(ask(command).value("ok").toBool()) << command.toStdString();
    }
};

TEST_F(ConfigPageKioskTest, TheFormSavedWritesTheSettingsThatTheNextStartReads) {
    startKiosk();
    QString shown = waitForTree("ConfigPage", 60000ms);
    ASSERT_TRUE(shown.contains("ConfigPage")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(backend.serverBase())) << "the built-in address is shown";
    EXPECT_TRUE(shown.contains("RuzedazOzi"));

    // Seat 7: the field ends in "0"; one backspace, then the digits (a letter
    // is refused).
    press("tap 615 352");
    press("key End");
    press("key Backspace");
    press("type 7x");
    // The debug box off, the seventh branch (Ostkamp) from the list.
    press("tap 366 528");
    press("tap 615 415");
    ASSERT_TRUE(waitForTree("Ostkamp").contains("Ostkamp"));
    press("tap 615 690");
    press("tap 1080 208");

    ASSERT_TRUE(waitFor([&] { return !settingsFile().isEmpty(); }));
    const QJsonObject written = settingsFile();
    EXPECT_EQ(written.value("restaurant").toString(), "Ostkamp");
    EXPECT_EQ(written.value("seatNumber"), QJsonValue("7"));
    EXPECT_EQ(written.value("debug"), QJsonValue(false));
    EXPECT_EQ(written.value("language").toString(), "de");
    EXPECT_EQ(written.value("prodServer").toString(), backend.serverBase());
    EXPECT_EQ(written.value("socketHub").toString(), "RuzedazOzi");
    EXPECT_FALSE(written.contains("version"));
    ASSERT_EQ(kiosk.state(), QProcess::Running) << "a save does not quit";
    const QString snapPath = dir.filePath("config.png");
    press("snap " + snapPath);

    // Reboot writes again and quits.
    press("tap 1080 282");
    ASSERT_TRUE(kiosk.waitForFinished(20000));
    EXPECT_EQ(kiosk.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kiosk.exitCode(), 0);

    socket.abort();
    backend.clearRequests();
    startKiosk();
    shown = waitForTree("EntryPage", 90000ms);
    ASSERT_TRUE(shown.contains("EntryPage")) << shown.toStdString();
    const QJsonArray loads = backend.requestsOf("MasterData");
    ASSERT_FALSE(loads.isEmpty());
    EXPECT_TRUE(loads.first().toObject().value("url").toString().contains("restaurantid=7"))
        << loads.first().toObject().value("url").toString().toStdString();
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace

// The kiosk binary, offscreen, against the stand-in back-end: it waits for the
// network, reads the application mode, loads the sample menu and its pictures
// with progress and shows the entry page; driven through its control channel.
#include "support/KioskFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {

class KioskStartupTest : public testsupport::KioskTest {};

TEST_F(KioskStartupTest, LoadsTheMenuAndItsPicturesWithProgressThenShowsTheEntryPage) {
    writeGoodSettings();
    // Each picture a little late, so that the progress can be seen.
    ASSERT_TRUE(
        backend.armFault(QJsonObject{{"endpoint", "media"}, {"count", -1}, {"delayMs", 40}}));
    startKiosk();

    QString loading = waitForTree("MainLoadingBar");
    ASSERT_TRUE(loading.contains("MainLoadingBar")) << loading.toStdString();
    const QString loadingPng = dir.filePath("loading.png");
    ASSERT_TRUE(ask("snap " + loadingPng).value("ok").toBool());

    QString progress = waitForTree("%");
    EXPECT_TRUE(progress.contains("BILDER WERDEN GELADEN") || progress.contains("%"))
        << progress.toStdString();

    QString entry = waitForTree("EntryPage", 60000ms);
    ASSERT_TRUE(entry.contains("EntryPage")) << entry.toStdString();
    EXPECT_FALSE(entry.contains("MainLoadingBar"));
    EXPECT_TRUE(entry.contains("mcMenuOpen"));
    const QString entryPng = dir.filePath("entry.png");
    ASSERT_TRUE(ask("snap " + entryPng).value("ok").toBool());

    QImage a(loadingPng), b(entryPng);
    ASSERT_EQ(a.size(), QSize(1280, 800));
    ASSERT_EQ(b.size(), QSize(1280, 800));
    EXPECT_NE(a, b);
    EXPECT_TRUE(alerts().isEmpty());

    EXPECT_FALSE(backend.requestsOf("signal").isEmpty());
    EXPECT_FALSE(backend.requestsOf("MasterData").isEmpty());
    EXPECT_FALSE(backend.requestsOf("media").isEmpty());
    EXPECT_FALSE(QDir(dir.filePath("storage")).entryList(QDir::Files).isEmpty());

    // A bad command is answered and the channel goes on.
    EXPECT_FALSE(ask("fly 1 2").value("ok").toBool(true));
    EXPECT_TRUE(ask("tree").value("ok").toBool());
}

TEST_F(KioskStartupTest, WithoutASettingsFileTheSetUpPageIsTheOnlyScreen) {
    startKiosk();
    QString shown = waitForTree("ConfigPage");
    ASSERT_TRUE(shown.contains("ConfigPage")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("MainLoadingBar"));
    EXPECT_FALSE(shown.contains("mcMenuOpen"));
    EXPECT_TRUE(backend.requestsOf("MasterData").isEmpty());
}

TEST_F(KioskStartupTest, ARefusedPermissionStopsTheStartUpWithItsAlert) {
    writeGoodSettings();
    startKiosk({"--set", "filePermission=undecided", "--set", "filePermissionAnswer=refused"});
    QJsonArray open;
    waitFor([&] {
        open = alerts();
        return !open.isEmpty();
    });
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].toObject().value("title").toString(), "Achtung");
    EXPECT_EQ(open[0].toObject().value("message").toString(),
              "File Permission kann nicht abgelehnt werden");
    EXPECT_FALSE(tree().contains("MainLoadingBar"));
    // The alert's button closes it.
    EXPECT_TRUE(ask("alert-press 0").value("ok").toBool());
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_TRUE(backend.requestsOf("MasterData").isEmpty());
}

}  // namespace

// The entry page of the kiosk binary against the stand-in back-end: after the
// start-up it fetches the intro media, shows the pictures in turn, and the
// hidden gesture tapped through the control channel opens the set-up page.
#include "support/KioskFixture.h"

#include <QDir>
#include <QImage>

using namespace std::chrono_literals;

namespace {

class EntryPageKioskTest : public testsupport::KioskTest {};

TEST_F(EntryPageKioskTest, ShowsTheIntroPicturesInTurnAndTheGestureOpensTheSetUpPage) {
    writeGoodSettings();
    startKiosk();

    // The folder lists the video first, then the pictures in name order; the
    // show begins with the second slide, the first picture.
    QString shown = waitForTree("intro-belt.jpg", 90000ms);
    ASSERT_TRUE(shown.contains("EntryPage")) << shown.toStdString();
    ASSERT_TRUE(shown.contains("intro-belt.jpg")) << shown.toStdString();
    const QStringList media =
        QDir(dir.filePath("storage/img_intro")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(media, (QStringList{"intro-belt.jpg", "intro-games.jpg", "intro-plates.jpg",
                                  "intro-video.mp4", "intro-welcome.jpg"}));
    QFile copy(dir.filePath("documents/dorv.kiosk/img_intro/config.json"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll().contains("\"lastUpdate\":20270101"));
    // Past the fade-in of 0.3 s.
    ASSERT_TRUE(ask("wait 500").value("ok").toBool());
    const QString first = dir.filePath("first.png");
    ASSERT_TRUE(ask("snap " + first).value("ok").toBool());

    // Ten seconds later the next picture.
    shown = waitForTree("intro-games.jpg", 30000ms);
    ASSERT_TRUE(shown.contains("intro-games.jpg")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("intro-belt.jpg"));
    ASSERT_TRUE(ask("wait 500").value("ok").toBool());
    const QString second = dir.filePath("second.png");
    ASSERT_TRUE(ask("snap " + second).value("ok").toBool());
    const QImage a(first), b(second);
    ASSERT_EQ(a.size(), QSize(1280, 800));
    EXPECT_NE(a, b);

    // L, R, L, M within the tap window.
    for (const char* tap : {"tap 200 400", "tap 1000 400", "tap 300 400", "tap 640 400"})
        ASSERT_TRUE(ask(tap).value("ok").toBool()) << tap;
    shown = waitForTree("ConfigPage");
    EXPECT_TRUE(shown.contains("ConfigPage")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("EntryPage"));
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace

// The Qt video port on real time, with the stand-in back-end's intro video.
#include "platform/device/video/QtVideoPort.h"
#include "platform/io/QtFileSystem.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "support/BackendProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;

// Runs on the real clock, so waitFor truly waits while the player works, up to the limit it is
// given.
class QtVideoTest : public ::testing::Test {
protected:
    QtVideoTest() : context(std::make_unique<Scheduler>(Scheduler::Clock::Real)) {
        context.setLogToStderr(false);
        // QFile::copy does not create folders, so the target folder has to exist before copyVideo
        // runs.
        QDir(dir.path()).mkpath("storage/img_intro");
        files = std::make_shared<io::QtFileSystem>(dir.path() + "/docs", dir.path() + "/storage");
        port = std::make_unique<device::QtVideoPort>(files);
    }
    void copyVideo(const QString& name) {
        const QString source = testsupport::BackendProcess::sampleDataDir() +
                               "/static/dorv2_landscape_assets/img_intro/intro-video.mp4";
        // The copy also fails if the name is already taken, since QFile::copy does not overwrite.
        ASSERT_TRUE(QFile::copy(source, dir.path() + "/storage/img_intro/" + name))
            << source.toStdString();
    }

    // Members are destroyed in reverse order: the port and the file system go first, then the
    // temporary folder is deleted, and the context with its scheduler goes last.
    Context context;
    QTemporaryDir dir;
    std::shared_ptr<io::QtFileSystem> files;
    std::unique_ptr<device::QtVideoPort> port;
};

TEST_F(QtVideoTest, PlaysTheFileSilentlyIntoFramesAndReportsItsEnd) {
    copyVideo("clip.mp4");
    auto playback = port->open(io::Root::Storage, "img_intro/clip.mp4");
    int frames = 0, ends = 0;
    QSize size;
    QString error;
    // The callbacks are set before play, so that no frame, end or error can be missed.
    playback->onFrame = [&](const QImage& image) {
        ++frames;
        size = image.size();
    };
    playback->onEnd = [&] { ++ends; };
    playback->onError = [&](const QString& text) { error = text; };
    playback->play();
    // An error ends the wait too, so a failing player shows its message below instead of using up
    // the 30 seconds.
    ASSERT_TRUE(context.scheduler().waitFor([&] { return ends > 0 || !error.isEmpty(); }, 30000ms))
        << "no end reported";
    EXPECT_EQ(error, QString());
    EXPECT_EQ(ends, 1);
    EXPECT_GT(frames, 10);
    EXPECT_EQ(size, QSize(640, 400));
    // The clip lasts about four seconds; 3800 to 4200 ms is accepted.
    EXPECT_NEAR(playback->duration().count(), 4000, 200);

    // Played again, it starts from the beginning and ends once more.
    playback->play();
    // The counter runs on from the first playback, so the second end is the one that makes it 2.
    ASSERT_TRUE(context.scheduler().waitFor([&] { return ends > 1 || !error.isEmpty(); }, 30000ms));
    EXPECT_EQ(ends, 2);
}

TEST_F(QtVideoTest, AFileThatIsNoVideoOrLeavesItsFolderReportsAnError) {
    QFile bad(dir.path() + "/storage/img_intro/bad.mp4");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is not a video");
    bad.close();
    // The first path names a file with plain text in it, the second climbs out of the storage
    // folder; both must report through onError.
    for (const QString path : {"img_intro/bad.mp4", "../outside.mp4"}) {
        SCOPED_TRACE(path.toStdString());
        auto playback = port->open(io::Root::Storage, path);
        QString error;
        bool ended = false;
        // An empty message becomes "?", because the wait below takes an empty string to mean that
        // no error has come yet.
        playback->onError = [&](const QString& text) { error = text.isEmpty() ? "?" : text; };
        playback->onEnd = [&] { ended = true; };
        playback->play();
        ASSERT_TRUE(
            context.scheduler().waitFor([&] { return !error.isEmpty() || ended; }, 30000ms));
        EXPECT_FALSE(ended);
    }
}

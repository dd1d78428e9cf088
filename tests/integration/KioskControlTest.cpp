/*
 * Runs the built dorv-kiosk program as a child process without a display and checks what it draws
 * and how it exits. The fixture test sends one command per line over a local socket and reads one
 * line of JSON per answer, while the second test uses command-line flags alone. Both compare PNG
 * files that the kiosk writes into a temporary folder.
 */
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "shell/SamplePage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

using namespace platform;

namespace {

// Starts dorv-kiosk offscreen with its control channel and talks to it.
class KioskControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        socketPath = dir.filePath("control.sock");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        kiosk.setProcessEnvironment(env);
        kiosk.setProcessChannelMode(QProcess::ForwardedChannels);
        // The environment variable takes precedence, and the folder compiled into the test is the
        // fallback.
        QString binaryDir = QString::fromLocal8Bit(qgetenv("DORV_BINARY_DIR"));
        if (binaryDir.isEmpty()) binaryDir = QStringLiteral(DORV_TEST_BINARY_DIR);
        kiosk.start(binaryDir + "/src/dorv-kiosk", {"--control", socketPath});
        ASSERT_TRUE(kiosk.waitForStarted(10000));
        // A started process need not be listening yet, so the connection is tried again each time
        // the socket falls back to unconnected, for up to 30 seconds.
        bool connected = scheduler().waitFor(
            [&] {
                if (socket.state() == QLocalSocket::ConnectedState) return true;
                if (socket.state() == QLocalSocket::UnconnectedState)
                    socket.connectToServer(socketPath);
                return socket.state() == QLocalSocket::ConnectedState;
            },
            30000);
        ASSERT_TRUE(connected) << "no control channel at " << socketPath.toStdString();
    }

    // Asks the kiosk to end, kills it after 10 seconds and waits again, so that the QProcess is
    // not destroyed with a running child.
    void TearDown() override {
        socket.abort();
        if (kiosk.state() != QProcess::NotRunning) {
            kiosk.terminate();
            if (!kiosk.waitForFinished(10000)) kiosk.kill();
            kiosk.waitForFinished(5000);
        }
    }

    // Waits for the answer before returning, so one command is open at a time. A time-out gives an
    // empty object, in which "ok" reads as false.
    QJsonObject ask(const QString& line) {
        socket.write((line + "\n").toUtf8());
        socket.flush();
        if (!scheduler().waitFor([&] { return socket.canReadLine(); }, 30000)) return {};
        return QJsonDocument::fromJson(socket.readLine()).object();
    }

    Scheduler& scheduler() { return context.scheduler(); }

    // The child runs in real time, so the waits here need the real clock.
    Context context{std::make_unique<Scheduler>(Scheduler::Clock::Real)};
    QTemporaryDir dir;
    QString socketPath;
    QProcess kiosk;
    QLocalSocket socket;
};

TEST_F(KioskControlTest, ATapOnTheSampleButtonChangesTheNextSnapshot) {
    QString before = dir.filePath("before.png"), after = dir.filePath("after.png");
    ASSERT_TRUE(ask("snap " + before).value("ok").toBool());
    // The middle of the button, cut to whole pixels because the command is sent with integers.
    const int x = int(shell::SamplePage::kButtonX + shell::SamplePage::kButtonW / 2);
    const int y = int(shell::SamplePage::kButtonY + shell::SamplePage::kButtonH / 2);
    ASSERT_TRUE(ask(QString("tap %1 %2").arg(x).arg(y)).value("ok").toBool());
    ASSERT_TRUE(ask("wait 20").value("ok").toBool());
    ASSERT_TRUE(ask("snap " + after).value("ok").toBool());

    QImage a(before), b(after);
    ASSERT_EQ(a.size(), QSize(1280, 800));
    ASSERT_EQ(b.size(), QSize(1280, 800));
    EXPECT_NE(a, b);
    QString tree = QString::fromUtf8(QJsonDocument(ask("tree")).toJson());
    EXPECT_TRUE(tree.contains("Taps: 1")) << tree.toStdString();

    QJsonObject unknown = ask("fly 1 2");
    // The default of true makes a missing "ok" fail the check, so a time-out cannot pass for a
    // refusal.
    EXPECT_FALSE(unknown.value("ok").toBool(true));
    EXPECT_TRUE(ask("tree").value("ok").toBool());  // still answering after a bad line
}

TEST(KioskSnapTest, SnapFlagsWriteAPngAndQuit) {
    QTemporaryDir dir;
    QString file = dir.filePath("demo.png");
    QProcess kiosk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    kiosk.setProcessEnvironment(env);
    QString binaryDir = QString::fromLocal8Bit(qgetenv("DORV_BINARY_DIR"));
    if (binaryDir.isEmpty()) binaryDir = QStringLiteral(DORV_TEST_BINARY_DIR);
    kiosk.start(binaryDir + "/src/dorv-kiosk",
                {"--snap", file, "--snap-after", "200", "--quit-after-snap", "--set", "x=1"});
    // No control channel is used here, so the kiosk has to end by itself after the snapshot.
    ASSERT_TRUE(kiosk.waitForFinished(60000));
    EXPECT_EQ(kiosk.exitCode(), 0);
    EXPECT_EQ(QImage(file).size(), QSize(1280, 800));

    // The same QProcess can be started again because the first run has finished. "soon" is not a
    // number, which --snap-after refuses.
    kiosk.start(binaryDir + "/src/dorv-kiosk", {"--snap-after", "soon"});
    ASSERT_TRUE(kiosk.waitForFinished(60000));
    EXPECT_NE(kiosk.exitCode(), 0);  // a bad command line is refused
}

}  // namespace

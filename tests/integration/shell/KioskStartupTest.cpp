// The kiosk binary, offscreen, against the stand-in back-end: it waits for the
// network, reads the application mode, loads the sample menu and its pictures
// with progress and shows the entry page; driven through its control channel.
#include "support/IntegrationTest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class KioskStartupTest : public testsupport::IntegrationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(startBackend());
    }

    void TearDown() override {
        socket.abort();
        if (kiosk.state() != QProcess::NotRunning) {
            kiosk.terminate();
            if (!kiosk.waitForFinished(10000)) kiosk.kill();
            kiosk.waitForFinished(5000);
        }
    }

    void writeSettings(const QByteArray& json) {
        QDir().mkpath(dir.filePath("documents/dorv.kiosk"));
        QFile f(dir.filePath("documents/dorv.kiosk/config_dorv.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    }
    void writeGoodSettings() {
        writeSettings(QJsonDocument(QJsonObject{{"version", "test"},
                                                {"debug", false},
                                                {"prodServer", backend.serverBase()},
                                                {"devServer", backend.serverBase()},
                                                {"socketHub", "RuzedazOzi"},
                                                {"restaurant", "Probenau"},
                                                {"seatNumber", "5"},
                                                {"language", "de"}})
                          .toJson());
    }

    void startKiosk(const QStringList& extra = {}) {
        const QString socketPath = dir.filePath("control.sock");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        kiosk.setProcessEnvironment(env);
        kiosk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QString binaryDir = QString::fromLocal8Bit(qgetenv("DORV_BINARY_DIR"));
        if (binaryDir.isEmpty()) binaryDir = QStringLiteral(DORV_TEST_BINARY_DIR);
        const QJsonObject& info = backend.info();
        QStringList args{"--control", socketPath};
        auto set = [&](const QString& name, const QString& value) {
            args << "--set" << name + "=" + value;
        };
        set("prodServer", backend.serverBase());
        set("devServer", backend.serverBase());
        set("prodServerApi1", info.value("api1").toString());
        set("devServerApi1", info.value("api1").toString());
        set("staticBase", backend.staticBase());
        set("mediaBase", backend.mediaBase());
        set("probeUrl", backend.probeUrl());
        set("caBundle", backend.caPath());
        set("documentsDir", dir.filePath("documents"));
        set("storageDir", dir.filePath("storage"));
        kiosk.start(binaryDir + "/src/dorv-kiosk", args + extra);
        ASSERT_TRUE(kiosk.waitForStarted(10000));
        bool connected = waitFor([&] {
            if (socket.state() == QLocalSocket::ConnectedState) return true;
            if (socket.state() == QLocalSocket::UnconnectedState)
                socket.connectToServer(socketPath);
            return socket.state() == QLocalSocket::ConnectedState;
        });
        ASSERT_TRUE(connected) << "no control channel at " << socketPath.toStdString();
    }

    QJsonObject ask(const QString& line) {
        socket.write((line + "\n").toUtf8());
        socket.flush();
        if (!waitFor([&] { return socket.canReadLine(); })) return {};
        return QJsonDocument::fromJson(socket.readLine()).object();
    }
    QString tree() { return QString::fromUtf8(QJsonDocument(ask("tree")).toJson()); }
    // Polls the tree until it contains `needle`; returns the tree that did.
    QString waitForTree(const QString& needle, double maxMs = 30000) {
        QString last;
        waitFor(
            [&] {
                last = tree();
                return last.contains(needle);
            },
            maxMs);
        return last;
    }
    QJsonArray alerts() { return ask("alerts").value("alerts").toArray(); }

    QTemporaryDir dir;
    QProcess kiosk;
    QLocalSocket socket;
};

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

    QString entry = waitForTree("EntryPage", 60000);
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

/*
 * Runs the kiosk as a child process and talks to it over a local socket, one text command out and
 * one JSON line back. SetUp starts the back-end; a test then writes settings, launches the kiosk
 * with startKiosk and queries it through ask, on which tree, waitForTree and alerts are built.
 * Settings file, storage and control socket share one temporary folder, and TearDown ends the
 * process.
 */
#pragma once

#include "IntegrationTest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

namespace testsupport {

// The kiosk binary, offscreen, against a stand-in back-end of the test's own,
// with its folders in a temporary folder; driven through its control channel.
class KioskTest : public IntegrationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(startBackend());
    }

    void TearDown() override {
        socket.abort();
        if (kiosk.state() != QProcess::NotRunning) {
            // terminate only asks; a process still running after 10 seconds is killed, and the
            // last wait collects it before the temporary folder goes.
            kiosk.terminate();
            if (!kiosk.waitForFinished(10000)) kiosk.kill();
            kiosk.waitForFinished(5000);
        }
    }

    void writeSettings(const QByteArray& json) {
        // QFile creates the file but not its folders. The path lies under the documentsDir that
        // startKiosk passes.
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
        // The environment variable wins over the path compiled in.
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
        // A started process may not be listening yet, so a refused socket returns to the
        // unconnected state and a later poll connects again; an attempt under way is left alone.
        bool connected = waitFor([&] {
            if (socket.state() == QLocalSocket::ConnectedState) return true;
            if (socket.state() == QLocalSocket::UnconnectedState)
                socket.connectToServer(socketPath);
            return socket.state() == QLocalSocket::ConnectedState;
        });
        ASSERT_TRUE(connected) << "no control channel at " << socketPath.toStdString();
    }

    // Only their order ties a reply to its command here, so one command must be answered before
    // the next is sent. A timeout gives an empty object, which the callers read as missing values.
    QJsonObject ask(const QString& line) {
        socket.write((line + "\n").toUtf8());
        socket.flush();
        if (!waitFor([&] { return socket.canReadLine(); })) return {};
        return QJsonDocument::fromJson(socket.readLine()).object();
    }
    // The JSON is indented, so a needle that spans key and value needs the space after the colon.
    QString tree() { return QString::fromUtf8(QJsonDocument(ask("tree")).toJson()); }
    // Polls the tree until it contains `needle`; returns the tree that did.
    QString waitForTree(const QString& needle, double maxMs = 30000) {
        // If time runs out this holds the last tree polled, so the caller still has to check it
        // for the needle.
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

    // Being declared before the process, the folder is destroyed after it.
    QTemporaryDir dir;
    QProcess kiosk;
    QLocalSocket socket;
};

}  // namespace testsupport

#pragma once

#include "IntegrationFixture.h"
#include "SourceTree.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointF>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace testsupport {

using namespace std::chrono_literals;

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
        set("contentModuleKey", BackendProcess::moduleKey());
        kiosk.start(testsupport::binaryDir() + "/src/dorv-kiosk", args + extra);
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
    QString waitForTree(const QString& needle, platform::Millis max = 30s) {
        QString last;
        waitFor(
            [&] {
                last = tree();
                return last.contains(needle);
            },
            max);
        return last;
    }
    QJsonArray alerts() { return ask("alerts").value("alerts").toArray(); }

    // The first node of the tree (depth first) that `match` accepts, with its
    // position on the stage (the sum of its and its ancestors' x and y).
    struct Node {
        QJsonObject node;
        QPointF stage;
    };
    static std::optional<Node> find(const QJsonObject& root,
                                    const std::function<bool(const QJsonObject&)>& match,
                                    QPointF origin = {}) {
        const QPointF at = origin + QPointF(root.value("x").toDouble(), root.value("y").toDouble());
        if (match(root)) return Node{root, at};
        for (const QJsonValue& child : root.value("children").toArray())
            if (auto found = find(child.toObject(), match, at)) return found;
        return std::nullopt;
    }
    static std::function<bool(const QJsonObject&)> named(const QString& name) {
        return [name](const QJsonObject& o) { return o.value("name").toString() == name; };
    }
    static std::function<bool(const QJsonObject&)> typed(const QString& type) {
        return [type](const QJsonObject& o) { return o.value("type").toString() == type; };
    }
    QJsonObject root() { return ask("tree").value("tree").toObject(); }
    // Every node of a type, depth first, with its position on the stage.
    static void collect(const QJsonObject& node, const QString& type, QPointF origin,
                        std::vector<Node>& out) {
        const QPointF at = origin + QPointF(node.value("x").toDouble(), node.value("y").toDouble());
        if (node.value("type").toString() == type) out.push_back({node, at});
        for (const QJsonValue& child : node.value("children").toArray())
            collect(child.toObject(), type, at, out);
    }
    static std::vector<Node> collect(const QJsonObject& root, const QString& type) {
        std::vector<Node> out;
        collect(root, type, {}, out);
        return out;
    }
    // The text of the first field of that name, empty when there is none.
    static QString text(const QJsonObject& root, const QString& name) {
        const auto node = find(root, named(name));
        return node ? node->node.value("text").toString() : QString();
    }
    // Waits until the tree holds a node that `match` accepts.
    std::optional<Node> waitForNode(const std::function<bool(const QJsonObject&)>& match,
                                    platform::Millis max = 30s) {
        std::optional<Node> found;
        waitFor(
            [&] {
                found = find(ask("tree").value("tree").toObject(), match);
                return found.has_value();
            },
            max);
        return found;
    }
    bool tap(QPointF p) {
        return ask(QStringLiteral("tap %1 %2").arg(p.x()).arg(p.y())).value("ok").toBool();
    }

    // Waits until the wheel menu has gone and the screen has settled.
    void settle() {
        waitFor([&] { return !find(ask("tree").value("tree").toObject(), named("mcNavigation")); });
        int stable = 0;
        QByteArray last;
        waitFor([&] {
            const QByteArray now = QJsonDocument(ask("tree")).toJson();
            stable = now == last ? stable + 1 : 0;
            last = now;
            return stable >= 5;
        });
    }
    void snapTo(const QString& name) {
        const QString folder = QString::fromLocal8Bit(qgetenv("DORV_SCREENS_DIR"));
        if (folder.isEmpty()) return;
        settle();
        EXPECT_TRUE(ask("snap " + QDir(folder).filePath(name)).value("ok").toBool());
    }

    // A point on action arm i of the open wheel (0 the order arm, pointing
    // left), r px out from its turning point.
    static QPointF onArm(int i, double r = 520) {
        const double a = -15.0 * i * std::numbers::pi / 180;
        return {double(qRound(1218 - r * std::cos(a))), double(qRound(62 - r * std::sin(a)))};
    }
    static QString at(QPointF p) { return QStringLiteral("%1 %2").arg(p.x()).arg(p.y()); }
    // Opens the wheel with the menu button and taps action arm i once it has opened.
    bool chooseFromWheel(int arm) {
        auto button = waitForNode(named("mcMenuOpen"), 60000ms);
        if (!button || !tap(button->stage)) return false;
        if (!waitForNode(named("mcNavigation"))) return false;
        // Past the wheel's opening.
        if (!ask("wait 2000").value("ok").toBool()) return false;
        return tap(onArm(arm));
    }

    // From the wheel to the games list, the tile at `index` (from the top, from
    // 0) of its five and the game page's Start button.
    bool startGame(int index) {
        if (!chooseFromWheel(2) || !waitForNode(typed("EntertainmentPage"), 60000ms)) return false;
        settle();
        const auto tiles = collect(root(), "GameItem");
        if (tiles.size() != 5 || !tap(tiles[index].stage + QPointF(200, 50))) return false;
        const auto start = waitForNode(named("btnStart"));
        return start && tap(start->stage + QPointF(60, 30));
    }

    QTemporaryDir dir;
    QProcess kiosk;
    QLocalSocket socket;
};

}  // namespace testsupport

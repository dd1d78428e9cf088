// The Qt socket against a WebSocket server on loopback, on real time, with a
// CA made for the test.
#include "platform/net/QtWebSocket.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::net;
using namespace std::chrono_literals;

namespace {

// A CA and a server certificate for "localhost", made with openssl.
struct TestCertificates {
    // The files are deleted together with this object, so it must live as long as the caBundle
    // setting points into it.
    QTemporaryDir dir;
    // True only if all three openssl commands succeeded; tests assert it before they use the
    // files.
    bool ok = false;
    QString path(const QString& name) const { return dir.filePath(name); }

    TestCertificates() {
        // Runs in the temporary directory, so the bare file names in the arguments refer to it. A
        // program that cannot start or takes over 30 seconds counts as failed.
        auto run = [this](const QStringList& args) {
            QProcess p;
            p.setWorkingDirectory(dir.path());
            p.start("openssl", args);
            return p.waitForFinished(30000) && p.exitCode() == 0;
        };
        // Read by the last openssl command, so it has to be written and closed first. The
        // alternative name makes the certificate valid for "localhost" and for no other host.
        QFile ext(path("server.ext"));
        ext.open(QIODevice::WriteOnly);
        ext.write("subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\n");
        ext.close();
        // The order matters: the CA comes first, then the server's key and request, then the
        // certificate signed with both. The first failure skips the rest.
        ok =
            run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out",
                 "ca.pem", "-days", "2", "-subj", "/CN=Dorv Test CA", "-addext",
                 "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=keyCertSign,cRLSign"}) &&
            run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out",
                 "server.csr", "-subj", "/CN=localhost"}) &&
            run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                 "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
    }
    // Only the server's own certificate and key go in. The client learns of the CA solely through
    // the caBundle setting.
    QSslConfiguration serverConfig() const {
        QSslConfiguration c;
        QFile cert(path("server.pem")), key(path("server.key"));
        cert.open(QIODevice::ReadOnly);
        key.open(QIODevice::ReadOnly);
        c.setLocalCertificate(QSslCertificate(&cert, QSsl::Pem));
        c.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem));
        c.setPeerVerifyMode(QSslSocket::VerifyNone);  // the server asks no client certificate
        return c;
    }
};

// Echoes every text message with "echo:" in front; closes on "bye".
class EchoServer {
public:
    // Null gives a plain ws server, a configuration a wss one. The pointer is not kept after
    // construction.
    explicit EchoServer(const QSslConfiguration* tls = nullptr)
        : server("test", tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode) {
        if (tls) server.setSslConfiguration(*tls);
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            while (QWebSocket* s = server.nextPendingConnection()) {
                s->setParent(&server);  // the caller owns what the server hands out
                origins << s->origin();
                // Besides "bye", two more words are not echoed: "drop" cuts the connection without
                // a closing handshake, and "bytes" is answered with a binary message of two bytes.
                QObject::connect(s, &QWebSocket::textMessageReceived, s, [s](const QString& t) {
                    if (t == "bye")
                        s->close(QWebSocketProtocol::CloseCodeNormal, "bye");
                    else if (t == "drop")
                        s->abort();
                    else if (t == "bytes")
                        s->sendBinaryMessage("\x01\x02");
                    else
                        s->sendTextMessage("echo:" + t);
                });
            }
        });
    }
    // The default host matches the name in the test certificate; passing another one provokes a
    // mismatch over the same connection.
    QUrl url(const QString& scheme, const QString& host = "localhost") const {
        return QUrl(QString("%1://%2:%3/hub").arg(scheme, host).arg(server.serverPort()));
    }
    QWebSocketServer server;
    QStringList origins;
};

class QtWebSocketTest : public ::testing::Test {
protected:
    QtWebSocketTest() : context(std::make_unique<Scheduler>(Scheduler::Clock::Real)) {
        context.setLogToStderr(false);
    }
    // Listens for every event type before connecting, so that no early notice is lost. Debug and
    // error notices are recorded too and count in the positions of `seen`.
    WebSocketPtr open(const QUrl& url, Millis timeout = 5000ms) {
        auto socket = port.create(url, "*", timeout);
        for (const auto& type : {WebSocket::OPENED, WebSocket::CLOSED, WebSocket::CONNECTION_FAILED,
                                 WebSocket::IO_ERROR, WebSocket::MESSAGE, WebSocket::DEBUG}) {
            socket->on<WebSocketEvent>(type, [this](WebSocketEvent& e) {
                // A text entry is the type, a space and the text, so an event without text ends in
                // a space: "opened ". Binary data appears in hex, as in "message bytes 0102".
                seen << e.type() + (e.binary ? " bytes " + e.bytes.toHex() : " " + e.text);
            });
        }
        socket->connect();
        return socket;
    }
    // `n` is the total since `seen` was last cleared, not the number of further entries.
    bool waitForSeen(int n) {
        return context.scheduler().waitFor([&] { return seen.size() >= n; }, 15000ms);
    }
    Context context;
    QtWebSocketPort port;
    QStringList seen;
};

TEST_F(QtWebSocketTest, OpensSendsReceivesAndClosesWaitingForTheReply) {
    EchoServer server;
    auto socket = open(server.url("ws"));
    ASSERT_TRUE(waitForSeen(1));
    EXPECT_EQ(seen[0], "opened ");
    EXPECT_TRUE(socket->isOpen());
    socket->sendText("hi");
    socket->sendText("bytes");
    ASSERT_TRUE(waitForSeen(3));
    EXPECT_EQ(seen[1], "message echo:hi");
    EXPECT_EQ(seen[2], "message bytes 0102");
    // The "*" that `open` hands to `create` arrives at the server as the origin.
    EXPECT_EQ(server.origins, QStringList({"*"}));
    // With true the socket waits for the server's reply and then announces the end, unlike
    // `close(false)` in the next test.
    socket->close(true);
    ASSERT_TRUE(waitForSeen(4));
    EXPECT_TRUE(seen[3].startsWith("closed"));
}

TEST_F(QtWebSocketTest, ServerCloseIsAnnouncedAndCloseWithoutWaitingIsSilent) {
    EchoServer server;
    auto first = open(server.url("ws"));
    ASSERT_TRUE(waitForSeen(1));
    first->sendText("bye");
    ASSERT_TRUE(waitForSeen(2));
    // The text is the reason the server gave when closing.
    EXPECT_EQ(seen[1], "closed bye");

    seen.clear();
    auto second = open(server.url("ws"));
    ASSERT_TRUE(waitForSeen(1));
    second->close(false);
    // Runs events for the full 300 ms, so that a late closed notice would still be caught.
    context.scheduler().waitFor([] { return false; }, 300ms);
    EXPECT_EQ(seen, QStringList({"opened "}));
    second->sendText("dropped");  // not open: no error, nothing sent
}

TEST_F(QtWebSocketTest, ADroppedConnectionIsClosedWithADebugNotice) {
    EchoServer server;
    auto socket = open(server.url("ws"));
    ASSERT_TRUE(waitForSeen(1));
    socket->sendText("drop");
    // Waits for the closed entry itself and not for a count, because other notices come before it.
    ASSERT_TRUE(context.scheduler().waitFor(
        [&] { return !seen.filter(QRegularExpression("^closed")).isEmpty(); }, 15000ms));
    // `filter` keeps the entries that contain this text, and there must be exactly one.
    EXPECT_EQ(seen.filter("debug WebSocket closed abnormally: The remote host closed").size(), 1)
        << seen.join(" | ").toStdString();
    EXPECT_TRUE(seen.last().startsWith("closed")) << "the close comes last";
}

TEST_F(QtWebSocketTest, RefusedAndSilentServersFail) {
    // The system accepts the TCP connection, but nothing ever answers the WebSocket handshake, so
    // only the 300 ms limit can end the attempt.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    auto stalled = open(QUrl(QString("ws://127.0.0.1:%1/hub").arg(silent.serverPort())), 300ms);
    ASSERT_TRUE(waitForSeen(1));
    EXPECT_TRUE(seen[0].startsWith("connectionFailed Connection timed out after 300 ms"));

    // Read before closing, since a server that no longer listens reports port 0. Afterwards
    // nothing listens there and the connection is refused.
    quint16 closedPort = silent.serverPort();
    silent.close();
    seen.clear();
    auto refused = open(QUrl(QString("ws://127.0.0.1:%1/hub").arg(closedPort)));
    ASSERT_TRUE(waitForSeen(1));
    EXPECT_TRUE(seen[0].startsWith("connectionFailed "));
}

TEST_F(QtWebSocketTest, WssTrustsTheConfiguredBundle) {
    TestCertificates certs;
    ASSERT_TRUE(certs.ok);
    auto tls = certs.serverConfig();
    EchoServer server(&tls);
    // Must be set before `open`, which connects at once.
    context.setSetting("caBundle", certs.path("ca.pem"));
    auto socket = open(server.url("wss"));
    ASSERT_TRUE(waitForSeen(1));
    ASSERT_EQ(seen[0], "opened ");
    socket->sendText("secure");
    ASSERT_TRUE(waitForSeen(2));
    EXPECT_EQ(seen[1], "message echo:secure");
}

TEST_F(QtWebSocketTest, WssRefusesAnUnknownCa) {
    TestCertificates certs;
    ASSERT_TRUE(certs.ok);
    auto tls = certs.serverConfig();
    EchoServer server(&tls);
    // No caBundle is set here: every test has a fresh fixture with its own context, so the one
    // from the test before is gone. The newly made CA is therefore unknown to the client.
    auto socket = open(server.url("wss"));
    ASSERT_TRUE(waitForSeen(1));
    EXPECT_TRUE(seen[0].startsWith("connectionFailed ")) << seen[0].toStdString();
}

TEST_F(QtWebSocketTest, WssRefusesAnotherHostName) {
    TestCertificates certs;
    ASSERT_TRUE(certs.ok);
    auto tls = certs.serverConfig();
    EchoServer server(&tls);
    context.setSetting("caBundle", certs.path("ca.pem"));
    // The CA is trusted and the server reachable at this address; only the host differs from the
    // name in the certificate, so that alone must make the connection fail.
    auto socket = open(server.url("wss", "127.0.0.1"));
    ASSERT_TRUE(waitForSeen(1));
    EXPECT_TRUE(seen[0].startsWith("connectionFailed ")) << seen[0].toStdString();
}

}  // namespace

// The hub is to live on the stand-in's HTTPS port: a WebSocket upgrade is handed
// to its taker with the request head unread, while plain requests keep working.
#include "backend/HttpServer.h"
#include "backend/Tls.h"
#include "support/Https.h"
#include "support/IntegrationFixture.h"

#include <QSslSocket>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

using namespace Qt::StringLiterals;

namespace {

class HubUpgradeTest : public testsupport::IntegrationTest {};

TEST_F(HubUpgradeTest, WebSocketUpgradeIsHandedOverOnTheSamePort) {
    QTemporaryDir dir;
    QString error;
    // The certificate names both hosts, as the client below connects by address and the name check
    // would otherwise fail.
    const auto tls = backend::prepareTls(dir.path() + "/tls", {"localhost", "127.0.0.1"},
                                         context.scheduler().wallNow(), &error);
    ASSERT_TRUE(tls) << error.toStdString();
    // This changes the default for the whole process, and QWebSocket takes its TLS settings from
    // there, so it must come before the client connects.
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.setCaCertificates({tls->ca});
    QSslConfiguration::setDefaultConfiguration(trust);

    // The hub never listens itself. It is in non-secure mode because HttpServer has already done
    // the TLS on the sockets it is given.
    QWebSocketServer hub(u"hub"_s, QWebSocketServer::NonSecureMode);
    QStringList paths;
    QObject::connect(&hub, &QWebSocketServer::newConnection, [&] {
        QWebSocket* socket = hub.nextPendingConnection();
        paths << socket->requestUrl().path();
        QObject::connect(socket, &QWebSocket::textMessageReceived, [socket](const QString& text) {
            socket->sendTextMessage("echo " + text);
        });
    });
    // The 404 marks plain requests: getting it back shows that this handler answered and not the
    // hub.
    backend::HttpServer server("https", [](const backend::HttpRequest&) {
        return backend::HttpResponse::error(404, "plain");
    });
    server.setUpgradeHandler([&](QTcpSocket* socket, const backend::HttpRequest& head) {
        // Returning false declines the upgrade; true means the socket now belongs to the taker.
        if (!head.path.startsWith("/signalr/")) return false;
        hub.handleConnection(
            socket);  // the socket is still encrypted; the hub reads it in the clear
        return true;
    });
    const QSslConfiguration serverTls = tls->serverConfiguration();
    // Port 0 lets the system choose a free port, which server.port() then gives to the URLs below.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0, &serverTls));

    QWebSocket client;
    QStringList received;
    QObject::connect(&client, &QWebSocket::textMessageReceived,
                     [&](const QString& t) { received << t; });
    client.open(
        QUrl(u"wss://127.0.0.1:%1/signalr/connect?transport=webSockets"_s.arg(server.port())));
    ASSERT_TRUE(waitFor([&] { return client.state() == QAbstractSocket::ConnectedState; }));
    client.sendTextMessage("{}");
    ASSERT_TRUE(waitFor([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QStringList{"echo {}"});
    // The hub saw the right path, so it could still read the request head itself. path() leaves
    // out the query.
    EXPECT_EQ(paths, QStringList{"/signalr/connect"});

    testsupport::Https https;
    // Sent while the WebSocket is still open, so both kinds of traffic share the port at the same
    // time.
    EXPECT_EQ(https.get(u"https://127.0.0.1:%1/api/x"_s.arg(server.port())).status, 404);
    client.close();
}

}  // namespace

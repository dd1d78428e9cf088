#pragma once

#include "backend/HttpServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>

class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace backend {

class Backend;

// The real-time hub of the stand-in, on the HTTPS port under "/signalr": the
// negotiation, connect and reconnect over WSS, abort, keep-alive frames "{}",
// results of the client's invocations ("I"), batches of client-method calls
// ("C", "M", "G") and the disconnect command ("D"). Every invocation is
// recorded. The control port drives it (see README.md, "Real-time hub").
class HubServer : public QObject {
    Q_OBJECT

public:
    explicit HubServer(Backend& backend, QObject* parent = nullptr);
    ~HubServer() override;

    // Adds the routes and takes the WebSocket upgrades of the HTTPS port.
    void attach();

    const QJsonArray& invocations() const { return _invocations; }

private:
    struct Client {
        QString connectionId;
        QString token;
        QString groupsToken;
        QString hubName;
        QString issuer;  // from its "registerRestaurant"
        QPointer<QWebSocket> socket;
        int batches = 0;
        bool aborted = false;
        QJsonArray attempts;  // every connect and reconnect: path and query
    };

    HttpResponse negotiate(const HttpRequest& r);
    HttpResponse abort(const HttpRequest& r);
    bool upgrade(QTcpSocket* socket, const HttpRequest& head);
    void takeSocket();
    void onText(QWebSocket* socket, const QString& text);
    void sendKeepAlives();
    // A batch to every open socket (that `to` accepts, when given); answers
    // how many got it.
    int broadcast(const std::function<QJsonObject(Client&)>& frame,
                  const std::function<bool(const Client&)>& to = {});
    QJsonObject batch(Client& c, const QJsonArray& messages = {});
    Client* clientOf(QWebSocket* socket);
    QJsonObject clientJson(const Client& c) const;

    HttpResponse controlCall(const HttpRequest& r);
    HttpResponse controlSsoLogin(const HttpRequest& r);
    // A batch calling `method` with the kiosk's one argument made from `data`.
    QJsonObject clientCall(Client& c, const QString& method, const QJsonValue& data);
    static HttpResponse stoppedAnswer();
    HttpResponse controlSwitch(const HttpRequest& r, bool& flag, const QString& key);

    Backend& _backend;
    QWebSocketServer* _sockets;
    QTimer* _keepAlive;
    std::map<QString, Client> _clients;  // by token
    std::map<QWebSocket*, QString> _tokenOf;
    QJsonArray _invocations;
    platform::Seconds _keepAliveTimeout{20};
    bool _keepAlivesOn = true;
    bool _refuseReconnects = false;
    // Stopped from the control port: out of reach, its connections' records
    // kept, so that a reconnect after the start may take up its connection.
    bool _stopped = false;
    int _nextId = 1;
};

}  // namespace backend

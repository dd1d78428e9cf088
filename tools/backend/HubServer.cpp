#include "backend/HubServer.h"

#include "backend/Backend.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

namespace backend {

namespace {

const QString kDefaultHub = QStringLiteral("kioskHub");

QString compact(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Tokens hold "+", "/" and "=" so that a client has to encode them.
QString randomToken(int bytes) {
    QByteArray raw(bytes, Qt::Uninitialized);
    for (auto& b : raw) b = char(QRandomGenerator::global()->bounded(256));
    return QString::fromLatin1(raw.toBase64());
}

QString utcStamp() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString hubNameOf(const QString& connectionData) {
    const QJsonArray hubs = QJsonDocument::fromJson(connectionData.toUtf8()).array();
    for (const auto& h : hubs) {
        QString name = h.toObject().value(QStringLiteral("name")).toString();
        if (!name.isEmpty()) return name;
    }
    return kDefaultHub;
}

void refuse(QTcpSocket* socket, int status, const QByteArray& why) {
    QByteArray answer =
        "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
        "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(why.size()) +
        "\r\nConnection: close\r\n\r\n" + why;
    socket->write(answer);
    socket->flush();
    socket->disconnectFromHost();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

QJsonObject bodyObject(const HttpRequest& r) {
    return QJsonDocument::fromJson(r.body).object();
}

}  // namespace

HubServer::HubServer(Backend& backend, QObject* parent)
    : QObject(parent),
      _backend(backend),
      _sockets(
          new QWebSocketServer(QStringLiteral("dorv-hub"), QWebSocketServer::NonSecureMode, this)),
      _keepAlive(new QTimer(this)) {
    connect(_sockets, &QWebSocketServer::newConnection, this, &HubServer::takeSocket);
    connect(_keepAlive, &QTimer::timeout, this, &HubServer::sendKeepAlives);
    _keepAlive->start(int(_keepAliveTimeoutSeconds * 1000 / 3));
}

HubServer::~HubServer() = default;

void HubServer::attach() {
    using R = const HttpRequest&;
    using M = const QRegularExpressionMatch&;
    auto route = [](const char* name, const char* method, const char* path,
                    Backend::RouteHandler handler) {
        return Backend::Route{QString::fromLatin1(name), method,
                              QRegularExpression(QStringLiteral("^%1$").arg(path)),
                              std::move(handler)};
    };
    _backend.addHttpsRoute(route("signalrNegotiate", "GET", "/signalr/negotiate",
                                 [this](R r, M) { return negotiate(r); }));
    _backend.addHttpsRoute(
        route("signalrAbort", "POST", "/signalr/abort", [this](R r, M) { return abort(r); }));
    _backend.https()->setUpgradeHandler(
        [this](QTcpSocket* socket, const HttpRequest& head) { return upgrade(socket, head); });

    _backend.addControlRoute(
        route("hubCall", "POST", "/hub/call", [this](R r, M) { return controlCall(r); }));
    _backend.addControlRoute(route("hubSsoLogin", "POST", "/hub/sso-login",
                                   [this](R r, M) { return controlSsoLogin(r); }));
    _backend.addControlRoute(route("hubInvocations", "GET", "/hub/invocations", [this](R, M) {
        return HttpResponse::json(QJsonDocument(_invocations));
    }));
    _backend.addControlRoute(
        route("hubInvocationsClear", "DELETE", "/hub/invocations", [this](R, M) {
            _invocations = {};
            return HttpResponse::empty(204);
        }));
    _backend.addControlRoute(route("hubConnections", "GET", "/hub/connections", [this](R, M) {
        QJsonArray list;
        for (const auto& [token, c] : _clients) list.append(clientJson(c));
        return HttpResponse::json(QJsonDocument(list));
    }));
    _backend.addControlRoute(route("hubDrop", "POST", "/hub/drop", [this](R, M) {
        int dropped = 0;
        for (auto& [token, c] : _clients) {
            if (!c.socket) continue;
            c.socket->abort();
            ++dropped;
        }
        return HttpResponse::json(QJsonDocument(QJsonObject{{"dropped", dropped}}));
    }));
    _backend.addControlRoute(route("hubGarbage", "POST", "/hub/garbage", [this](R, M) {
        int sent = 0;
        for (auto& [token, c] : _clients) {
            if (!c.socket) continue;
            c.socket->sendTextMessage(QStringLiteral("this frame is not JSON {"));
            ++sent;
        }
        return HttpResponse::json(QJsonDocument(QJsonObject{{"sent", sent}}));
    }));
    _backend.addControlRoute(route("hubDisconnect", "POST", "/hub/disconnect", [this](R, M) {
        int sent = broadcast([this](Client& c) {
            QJsonObject frame = batch(c);
            frame.insert(QStringLiteral("D"), 1);
            return frame;
        });
        return HttpResponse::json(QJsonDocument(QJsonObject{{"sent", sent}}));
    }));
    _backend.addControlRoute(route("hubKeepAlives", "PUT", "/hub/keepalives", [this](R r, M) {
        return controlSwitch(r, _keepAlivesOn, QStringLiteral("on"));
    }));
    _backend.addControlRoute(route("hubReconnects", "PUT", "/hub/reconnects", [this](R r, M) {
        return controlSwitch(r, _refuseReconnects, QStringLiteral("refuse"));
    }));
    _backend.addControlRoute(
        route("hubKeepAliveTimeout", "PUT", "/hub/keepalive-timeout", [this](R r, M) {
            double seconds = bodyObject(r).value(QStringLiteral("seconds")).toDouble();
            if (seconds <= 0)
                return HttpResponse::error(400, QStringLiteral("seconds must be above 0"));
            _keepAliveTimeoutSeconds = seconds;
            _keepAlive->start(std::max(50, int(seconds * 1000 / 3)));
            return HttpResponse::json(QJsonDocument(QJsonObject{{"seconds", seconds}}));
        }));
    _backend.addControlRoute(route("hubStop", "POST", "/hub/stop", [this](R, M) {
        _stopped = true;
        int closed = 0;
        for (auto& [token, c] : _clients) {
            if (!c.socket || c.socket->state() != QAbstractSocket::ConnectedState) continue;
            c.socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("stopped"));
            ++closed;
        }
        return HttpResponse::json(QJsonDocument(QJsonObject{{"closed", closed}}));
    }));
    _backend.addControlRoute(route("hubStart", "POST", "/hub/start", [this](R, M) {
        _stopped = false;
        return HttpResponse::json(QJsonDocument(QJsonObject{{"running", true}}));
    }));
    _backend.setInfoEntry(QStringLiteral("hub"),
                          _backend.serverBase() + QStringLiteral("/signalr"));
}

HttpResponse HubServer::negotiate(const HttpRequest& r) {
    if (_stopped) return stoppedAnswer();
    if (r.queryValue(QStringLiteral("clientProtocol")).isEmpty())
        return HttpResponse::error(400, QStringLiteral("clientProtocol is missing"));
    Client c;
    c.connectionId = QStringLiteral("conn-%1").arg(_nextId++);
    c.token = randomToken(24);
    c.groupsToken = QStringLiteral("groups:") + randomToken(9);
    c.hubName = hubNameOf(r.queryValue(QStringLiteral("connectionData")));
    QJsonObject answer{{"Url", "/signalr"},
                       {"ConnectionToken", c.token},
                       {"ConnectionId", c.connectionId},
                       {"KeepAliveTimeout", _keepAliveTimeoutSeconds},
                       {"DisconnectTimeout", 30.0},
                       {"ConnectionTimeout", 110.0},
                       {"TryWebSockets", true},
                       {"ProtocolVersion", r.queryValue(QStringLiteral("clientProtocol"))},
                       {"TransportConnectTimeout", 5.0},
                       {"LongPollDelay", 0.0}};
    _clients[c.token] = c;
    return HttpResponse::json(QJsonDocument(answer));
}

HttpResponse HubServer::abort(const HttpRequest& r) {
    if (_stopped) return stoppedAnswer();
    auto it = _clients.find(r.queryValue(QStringLiteral("connectionToken")));
    if (it == _clients.end()) return HttpResponse::error(400, QStringLiteral("unknown connection"));
    it->second.aborted = true;
    if (it->second.socket) it->second.socket->close();
    return HttpResponse::empty(200);
}

bool HubServer::upgrade(QTcpSocket* socket, const HttpRequest& head) {
    const bool connecting = head.path == QLatin1String("/signalr/connect");
    const bool reconnecting = head.path == QLatin1String("/signalr/reconnect");
    auto it = _clients.find(head.queryValue(QStringLiteral("connectionToken")));
    if (_stopped && head.path.startsWith(QLatin1String("/signalr/"))) {
        if (it != _clients.end())
            it->second.attempts.append(QJsonObject{{"path", head.path}, {"refused", true}});
        refuse(socket, 503, "the hub is stopped");
        return true;
    }
    if (!connecting && !reconnecting) return false;
    if (head.queryValue(QStringLiteral("transport")) != QLatin1String("webSockets") ||
        it == _clients.end() || it->second.aborted) {
        refuse(socket, 400, "unknown connection");
        return true;
    }
    QJsonObject attempt{
        {"path", head.path},
        {"query", QString::fromUtf8(head.target.mid(head.target.indexOf('?') + 1))}};
    if (reconnecting && _refuseReconnects) {
        attempt.insert(QStringLiteral("refused"), true);
        it->second.attempts.append(attempt);
        refuse(socket, 503, "reconnects are refused");
        return true;
    }
    it->second.attempts.append(attempt);
    _sockets->handleConnection(socket);
    return true;
}

void HubServer::takeSocket() {
    while (QWebSocket* socket = _sockets->nextPendingConnection()) {
        socket->setParent(this);
        const QUrl url = socket->requestUrl();
        const QUrlQuery query(url);
        const QString token =
            query.queryItemValue(QStringLiteral("connectionToken"), QUrl::FullyDecoded);
        auto it = _clients.find(token);
        if (it == _clients.end()) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("unknown"));
            continue;
        }
        Client& c = it->second;
        if (c.socket && c.socket != socket) c.socket->abort();
        c.socket = socket;
        _tokenOf[socket] = token;
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { onText(socket, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            _tokenOf.erase(socket);
            socket->deleteLater();
        });
        QJsonObject first = batch(c);
        if (url.path().endsWith(QLatin1String("/connect"))) first.insert(QStringLiteral("S"), 1);
        first.insert(QStringLiteral("G"), c.groupsToken);
        socket->sendTextMessage(compact(first));
    }
}

HubServer::Client* HubServer::clientOf(QWebSocket* socket) {
    auto t = _tokenOf.find(socket);
    if (t == _tokenOf.end()) return nullptr;
    auto c = _clients.find(t->second);
    return c == _clients.end() ? nullptr : &c->second;
}

void HubServer::onText(QWebSocket* socket, const QString& text) {
    Client* c = clientOf(socket);
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    if (!c || !message.contains(QStringLiteral("I"))) return;
    QJsonObject record = message;
    record.insert(QStringLiteral("connectionId"), c->connectionId);
    record.insert(QStringLiteral("receivedAt"), utcStamp());
    _invocations.append(record);
    if (message.value(QStringLiteral("M")).toString() == QLatin1String("registerRestaurant"))
        c->issuer = message.value(QStringLiteral("A")).toArray().at(0).toString();
    socket->sendTextMessage(
        compact(QJsonObject{{"I", message.value(QStringLiteral("I"))}, {"R", true}}));
}

void HubServer::sendKeepAlives() {
    if (!_keepAlivesOn) return;
    for (auto& [token, c] : _clients)
        if (c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            c.socket->sendTextMessage(QStringLiteral("{}"));
}

QJsonObject HubServer::batch(Client& c, const QJsonArray& messages) {
    return QJsonObject{{"C", QStringLiteral("d-%1,%2").arg(c.connectionId).arg(++c.batches)},
                       {"M", messages}};
}

int HubServer::broadcast(const std::function<QJsonObject(Client&)>& frame,
                         const std::function<bool(const Client&)>& to) {
    int sent = 0;
    for (auto& [token, c] : _clients) {
        if (!c.socket || c.socket->state() != QAbstractSocket::ConnectedState) continue;
        if (to && !to(c)) continue;
        c.socket->sendTextMessage(compact(frame(c)));
        ++sent;
    }
    return sent;
}

HttpResponse HubServer::controlCall(const HttpRequest& r) {
    const QJsonObject body = bodyObject(r);
    const QString method = body.value(QStringLiteral("method")).toString();
    if (method.isEmpty()) return HttpResponse::error(400, QStringLiteral("method is missing"));
    int sent = 0;
    if (body.contains(QStringLiteral("args"))) {
        const QJsonArray args = body.value(QStringLiteral("args")).toArray();
        sent = broadcast([&](Client& c) {
            return batch(c, QJsonArray{QJsonObject{{"H", c.hubName}, {"M", method}, {"A", args}}});
        });
    } else {
        const QJsonValue data = body.value(QStringLiteral("data"));
        sent = broadcast([&](Client& c) { return clientCall(c, method, data); });
    }
    return HttpResponse::json(QJsonDocument(QJsonObject{{"sent", sent}}));
}

QJsonObject HubServer::clientCall(Client& c, const QString& method, const QJsonValue& data) {
    const QJsonObject argument{
        {"data", data}, {"issuer", QStringLiteral("backend")}, {"timeStamp", utcStamp()}};
    return batch(
        c, QJsonArray{QJsonObject{{"H", c.hubName}, {"M", method}, {"A", QJsonArray{argument}}}});
}

// A guest scans a seat's code: the back-end hands the guest's access token to
// the kiosks of that seat. Without a seat it goes to every open socket.
HttpResponse HubServer::controlSsoLogin(const HttpRequest& r) {
    const QJsonObject body = bodyObject(r);
    QString issuer = body.value(QStringLiteral("issuer")).toString();
    const QString scanned = body.value(QStringLiteral("qrCode")).toString();
    if (!scanned.isEmpty()) {
        issuer = QUrlQuery(QUrl(scanned)).queryItemValue(QStringLiteral("issuer"));
        if (issuer.isEmpty())
            return HttpResponse::error(400, QStringLiteral("the code names no issuer"));
    }
    const auto login =
        _backend.store().loginFor(body.value(QStringLiteral("customerId")).toString());
    if (!login) return HttpResponse::error(404, QStringLiteral("unknown customer"));
    const int sent = broadcast(
        [&](Client& c) {
            return clientCall(c, QStringLiteral("ssoLogin"),
                              QJsonObject{{"at", login->accessToken}});
        },
        [&](const Client& c) { return issuer.isEmpty() || c.issuer == issuer; });
    const QJsonObject& guest = login->customer;
    return HttpResponse::json(
        QJsonDocument(QJsonObject{{"sent", sent},
                                  {"customerId", guest.value(QStringLiteral("customerId"))},
                                  {"firstName", guest.value(QStringLiteral("firstName"))},
                                  {"lastName", guest.value(QStringLiteral("lastName"))}}));
}

HttpResponse HubServer::stoppedAnswer() {
    return HttpResponse::error(503, QStringLiteral("the hub is stopped"));
}

HttpResponse HubServer::controlSwitch(const HttpRequest& r, bool& flag, const QString& key) {
    const QJsonValue value = bodyObject(r).value(key);
    if (!value.isBool())
        return HttpResponse::error(400, key + QStringLiteral(" must be true or false"));
    flag = value.toBool();
    return HttpResponse::json(QJsonDocument(QJsonObject{{key, flag}}));
}

QJsonObject HubServer::clientJson(const Client& c) const {
    return QJsonObject{
        {"connectionId", c.connectionId},
        {"hub", c.hubName},
        {"groupsToken", c.groupsToken},
        {"open", bool(c.socket) && c.socket->state() == QAbstractSocket::ConnectedState},
        {"aborted", c.aborted},
        {"attempts", c.attempts}};
}

}  // namespace backend

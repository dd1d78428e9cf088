/*
 * Plays the server side of a real-time hub for the test back-end: HTTP routes create and abort
 * connections, a WebSocket upgrade carries the frames, and control routes push calls or provoke
 * failures. A client first negotiates, which stores a record under a fresh token; upgrade() checks
 * that token and hands the raw socket to a QWebSocketServer, and takeSocket() ties the finished
 * WebSocket to the record. From then on onText() answers what the client sends and broadcast()
 * carries most of what the control port orders. Records are never erased here, so a token stays
 * known after its socket is gone. attach() has to run before any request can reach this code.
 */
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

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace backend {

namespace {

const QString kDefaultHub = u"kioskHub"_s;

QString compact(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Tokens hold "+", "/" and "=" so that a client has to encode them.
QString randomToken(int bytes) {
    // Base64 turns three bytes into four characters, so the 24 bytes of a connection token give 32
    // characters and the 9 bytes of a groups token give 12.
    QByteArray raw(bytes, Qt::Uninitialized);
    for (auto& b : raw) b = char(QRandomGenerator::global()->bounded(256));
    return QString::fromLatin1(raw.toBase64());
}

QString utcStamp() {
    return QDateTime::currentDateTimeUtc().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

// Takes the first entry with a non-empty name from a JSON array such as [{"name":"kioskHub"}].
// Text that is not JSON, or not an array, parses to an empty array and so ends at the default hub.
QString hubNameOf(const QString& connectionData) {
    const QJsonArray hubs = QJsonDocument::fromJson(connectionData.toUtf8()).array();
    for (const auto& h : hubs) {
        QString name = h.toObject().value(u"name"_s).toString();
        if (!name.isEmpty()) return name;
    }
    return kDefaultHub;
}

// Writes the HTTP answer by hand, because at this point there is only a bare socket and no
// HttpResponse to return. The caller must return true from upgrade() afterwards, so that the HTTP
// server does not answer the same request again.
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

// A missing, malformed or non-object body becomes an empty object, so the routes see absent fields
// as "", 0 or undefined and do their own checking.
QJsonObject bodyObject(const HttpRequest& r) {
    return QJsonDocument::fromJson(r.body).object();
}

}  // namespace

// The QWebSocketServer never listens on a port. It only performs the WebSocket handshake on
// sockets that upgrade() passes to it, which is why it can run in non-secure mode behind the HTTPS
// listener.
HubServer::HubServer(Backend& backend, QObject* parent)
    : QObject(parent),
      _backend(backend),
      _sockets(new QWebSocketServer(u"dorv-hub"_s, QWebSocketServer::NonSecureMode, this)),
      _keepAlive(new QTimer(this)) {
    connect(_sockets, &QWebSocketServer::newConnection, this, &HubServer::takeSocket);
    connect(_keepAlive, &QTimer::timeout, this, &HubServer::sendKeepAlives);
    // Three keep-alives fit into one timeout, so a client survives a late one. With the default of
    // 20 seconds the timer fires every 6666 ms.
    _keepAlive->start(std::chrono::duration_cast<std::chrono::milliseconds>(_keepAliveTimeout / 3));
}

HubServer::~HubServer() = default;

// The route lambdas capture this, so the hub must live as long as the back-end may still call
// them.
void HubServer::attach() {
    using R = const HttpRequest&;
    using M = const QRegularExpressionMatch&;
    auto route = [](const char* name, const char* method, const char* path,
                    Backend::RouteHandler handler) {
        // The anchors make the pattern cover the whole path; without them "/hub/invocations" would
        // also fit longer paths that contain it.
        return Backend::Route{QString::fromLatin1(name), method,
                              QRegularExpression(u"^%1$"_s.arg(path)), std::move(handler)};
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
        // abort() fires the disconnected handler, which touches _tokenOf and not _clients, so this
        // loop's iterator stays valid. The record keeps its token, and the client may reconnect
        // with it.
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
            c.socket->sendTextMessage(u"this frame is not JSON {"_s);
            ++sent;
        }
        return HttpResponse::json(QJsonDocument(QJsonObject{{"sent", sent}}));
    }));
    _backend.addControlRoute(route("hubDisconnect", "POST", "/hub/disconnect", [this](R, M) {
        // The command travels in an ordinary batch with an empty "M", so it also moves the
        // client's batch counter on by one.
        int sent = broadcast([this](Client& c) {
            QJsonObject frame = batch(c);
            frame.insert(u"D"_s, 1);
            return frame;
        });
        return HttpResponse::json(QJsonDocument(QJsonObject{{"sent", sent}}));
    }));
    _backend.addControlRoute(route("hubKeepAlives", "PUT", "/hub/keepalives", [this](R r, M) {
        return controlSwitch(r, _keepAlivesOn, u"on"_s);
    }));
    _backend.addControlRoute(route("hubReconnects", "PUT", "/hub/reconnects", [this](R r, M) {
        return controlSwitch(r, _refuseReconnects, u"refuse"_s);
    }));
    _backend.addControlRoute(
        route("hubKeepAliveTimeout", "PUT", "/hub/keepalive-timeout", [this](R r, M) {
            // A missing or non-numeric value reads as 0 and is refused together with negative
            // ones.
            double seconds = bodyObject(r).value(u"seconds"_s).toDouble();
            if (seconds <= 0) return HttpResponse::error(400, u"seconds must be above 0"_s);
            _keepAliveTimeout = platform::Seconds(seconds);
            // Restarts the timer with the new interval at once. The floor of 50 ms takes over
            // below 0.15 seconds: 0.09 would otherwise give 30 ms. Clients that have already
            // negotiated keep the timeout they were told, since only negotiate() reports it.
            _keepAlive->start(std::max(50ms, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 _keepAliveTimeout / 3)));
            return HttpResponse::json(QJsonDocument(QJsonObject{{"seconds", seconds}}));
        }));
    _backend.addControlRoute(route("hubStop", "POST", "/hub/stop", [this](R, M) {
        // Set before the sockets close, so that a client reconnecting straight away already meets
        // the 503.
        _stopped = true;
        int closed = 0;
        for (auto& [token, c] : _clients) {
            if (!c.socket || c.socket->state() != QAbstractSocket::ConnectedState) continue;
            c.socket->close(QWebSocketProtocol::CloseCodeGoingAway, u"stopped"_s);
            ++closed;
        }
        return HttpResponse::json(QJsonDocument(QJsonObject{{"closed", closed}}));
    }));
    _backend.addControlRoute(route("hubStart", "POST", "/hub/start", [this](R, M) {
        // Only the flag changes: records, tokens and aborted marks are as they were before the
        // stop.
        _stopped = false;
        return HttpResponse::json(QJsonDocument(QJsonObject{{"running", true}}));
    }));
    _backend.setInfoEntry(u"hub"_s, _backend.serverBase() + u"/signalr"_s);
}

// Creates the record that the later requests look up by token. No socket exists yet, so the client
// counts as not open until takeSocket() has run. The first connection is named "conn-1".
HttpResponse HubServer::negotiate(const HttpRequest& r) {
    if (_stopped) return stoppedAnswer();
    if (r.queryValue(u"clientProtocol"_s).isEmpty())
        return HttpResponse::error(400, u"clientProtocol is missing"_s);
    Client c;
    c.connectionId = u"conn-%1"_s.arg(_nextId++);
    c.token = randomToken(24);
    c.groupsToken = u"groups:"_s + randomToken(9);
    c.hubName = hubNameOf(r.queryValue(u"connectionData"_s));
    QJsonObject answer{{"Url", "/signalr"},
                       {"ConnectionToken", c.token},
                       {"ConnectionId", c.connectionId},
                       {"KeepAliveTimeout", _keepAliveTimeout.count()},
                       {"DisconnectTimeout", 30.0},
                       {"ConnectionTimeout", 110.0},
                       {"TryWebSockets", true},
                       {"ProtocolVersion", r.queryValue(u"clientProtocol"_s)},
                       {"TransportConnectTimeout", 5.0},
                       {"LongPollDelay", 0.0}};
    _clients[c.token] = c;
    return HttpResponse::json(QJsonDocument(answer));
}

// Marks the record instead of erasing it: upgrade() refuses the token from now on with 400, while
// the control port can still list the connection and its attempts.
HttpResponse HubServer::abort(const HttpRequest& r) {
    if (_stopped) return stoppedAnswer();
    auto it = _clients.find(r.queryValue(u"connectionToken"_s));
    if (it == _clients.end()) return HttpResponse::error(400, u"unknown connection"_s);
    it->second.aborted = true;
    if (it->second.socket) it->second.socket->close();
    return HttpResponse::empty(200);
}

// Returning true means that the socket has been dealt with, by a refusal as much as by an accepted
// handshake. False leaves the request to the HTTP server and is returned only for paths that are
// not the hub's.
bool HubServer::upgrade(QTcpSocket* socket, const HttpRequest& head) {
    const bool connecting = head.path == "/signalr/connect"_L1;
    const bool reconnecting = head.path == "/signalr/reconnect"_L1;
    auto it = _clients.find(head.queryValue(u"connectionToken"_s));
    // Comes before the token check, so while the hub is stopped even an unknown token gets 503 and
    // not 400, which a client could take as final.
    if (_stopped && head.path.startsWith("/signalr/"_L1)) {
        if (it != _clients.end())
            it->second.attempts.append(QJsonObject{{"path", head.path}, {"refused", true}});
        refuse(socket, 503, "the hub is stopped");
        return true;
    }
    if (!connecting && !reconnecting) return false;
    if (head.queryValue(u"transport"_s) != "webSockets"_L1 || it == _clients.end() ||
        it->second.aborted) {
        refuse(socket, 400, "unknown connection");
        return true;
    }
    // The query is kept as sent, still percent-encoded, so a test can see how the client encoded
    // its token. The token was found in the query, so the target does contain a "?".
    QJsonObject attempt{
        {"path", head.path},
        {"query", QString::fromUtf8(head.target.mid(head.target.indexOf('?') + 1))}};
    if (reconnecting && _refuseReconnects) {
        attempt.insert(u"refused"_s, true);
        it->second.attempts.append(attempt);
        refuse(socket, 503, "reconnects are refused");
        return true;
    }
    // Recorded before the handshake, so an attempt shows up even if the handshake fails
    // afterwards.
    it->second.attempts.append(attempt);
    _sockets->handleConnection(socket);
    return true;
}

void HubServer::takeSocket() {
    while (QWebSocket* socket = _sockets->nextPendingConnection()) {
        socket->setParent(this);
        const QUrl url = socket->requestUrl();
        const QUrlQuery query(url);
        // Full decoding is needed because the token may hold "+" or "/": a sent "%2B" has to
        // become "+" again to match the map's key.
        const QString token = query.queryItemValue(u"connectionToken"_s, QUrl::FullyDecoded);
        auto it = _clients.find(token);
        if (it == _clients.end()) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, u"unknown"_s);
            continue;
        }
        Client& c = it->second;
        // A token has one live socket at most, and the newer one wins. The old socket's
        // disconnected handler erases only its own entry in _tokenOf, so the new link is not
        // affected.
        if (c.socket && c.socket != socket) c.socket->abort();
        c.socket = socket;
        _tokenOf[socket] = token;
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { onText(socket, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            _tokenOf.erase(socket);
            socket->deleteLater();
        });
        // The first frame confirms the connection. "S" is sent for a connect but not for a
        // reconnect, while the groups token goes out both times. The batch number runs on across
        // reconnects, as it belongs to the record.
        QJsonObject first = batch(c);
        if (url.path().endsWith("/connect"_L1)) first.insert(u"S"_s, 1);
        first.insert(u"G"_s, c.groupsToken);
        socket->sendTextMessage(compact(first));
    }
}

// Null when the socket has already disconnected. The pointer stays good while other clients are
// added, because std::map does not move its nodes.
HubServer::Client* HubServer::clientOf(QWebSocket* socket) {
    auto t = _tokenOf.find(socket);
    if (t == _tokenOf.end()) return nullptr;
    auto c = _clients.find(t->second);
    return c == _clients.end() ? nullptr : &c->second;
}

void HubServer::onText(QWebSocket* socket, const QString& text) {
    Client* c = clientOf(socket);
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    // Text that is not a JSON object parses to an empty one, has no "I" and is dropped without an
    // answer.
    if (!c || !message.contains(u"I"_s)) return;
    QJsonObject record = message;
    record.insert(u"connectionId"_s, c->connectionId);
    record.insert(u"receivedAt"_s, utcStamp());
    _invocations.append(record);
    // Remembers the first argument, by which controlSsoLogin() later picks its receivers. With no
    // arguments the issuer becomes empty.
    if (message.value(u"M"_s).toString() == "registerRestaurant"_L1)
        c->issuer = message.value(u"A"_s).toArray().at(0).toString();
    // The same "I" goes back, so the client can match the result to its call. Every invocation
    // succeeds with true, whatever its method.
    socket->sendTextMessage(compact(QJsonObject{{"I", message.value(u"I"_s)}, {"R", true}}));
}

void HubServer::sendKeepAlives() {
    // The timer keeps running while switched off, so switching on takes effect at the next tick.
    if (!_keepAlivesOn) return;
    for (auto& [token, c] : _clients)
        if (c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            c.socket->sendTextMessage(u"{}"_s);
}

// Each call uses up a number: the second batch of "conn-1" carries "d-conn-1,2". Build a batch
// only when it will be sent, or the client sees a gap.
QJsonObject HubServer::batch(Client& c, const QJsonArray& messages) {
    return QJsonObject{{"C", u"d-%1,%2"_s.arg(c.connectionId).arg(++c.batches)}, {"M", messages}};
}

int HubServer::broadcast(const std::function<QJsonObject(Client&)>& frame,
                         const std::function<bool(const Client&)>& to) {
    int sent = 0;
    for (auto& [token, c] : _clients) {
        if (!c.socket || c.socket->state() != QAbstractSocket::ConnectedState) continue;
        // Filtered before frame(c) runs, so a client that is passed over does not lose a batch
        // number.
        if (to && !to(c)) continue;
        c.socket->sendTextMessage(compact(frame(c)));
        ++sent;
    }
    return sent;
}

HttpResponse HubServer::controlCall(const HttpRequest& r) {
    const QJsonObject body = bodyObject(r);
    const QString method = body.value(u"method"_s).toString();
    if (method.isEmpty()) return HttpResponse::error(400, u"method is missing"_s);
    int sent = 0;
    // "args" is passed on as the complete argument list, while "data" is wrapped by clientCall()
    // into a single argument. When both are present "args" wins, and an "args" that is no array
    // calls the method without arguments.
    if (body.contains(u"args"_s)) {
        const QJsonArray args = body.value(u"args"_s).toArray();
        sent = broadcast([&](Client& c) {
            return batch(c, QJsonArray{QJsonObject{{"H", c.hubName}, {"M", method}, {"A", args}}});
        });
    } else {
        const QJsonValue data = body.value(u"data"_s);
        sent = broadcast([&](Client& c) { return clientCall(c, method, data); });
    }
    return HttpResponse::json(QJsonDocument(QJsonObject{{"sent", sent}}));
}

QJsonObject HubServer::clientCall(Client& c, const QString& method, const QJsonValue& data) {
    // An undefined data value leaves the "data" key out of the object altogether.
    const QJsonObject argument{{"data", data}, {"issuer", u"backend"_s}, {"timeStamp", utcStamp()}};
    return batch(
        c, QJsonArray{QJsonObject{{"H", c.hubName}, {"M", method}, {"A", QJsonArray{argument}}}});
}

// A guest scans a seat's code: the back-end hands the guest's access token to
// the kiosks of that seat. Without a seat it goes to every open socket.
HttpResponse HubServer::controlSsoLogin(const HttpRequest& r) {
    const QJsonObject body = bodyObject(r);
    QString issuer = body.value(u"issuer"_s).toString();
    const QString scanned = body.value(u"qrCode"_s).toString();
    // A scanned code overrides the issuer field: a URL ending in "?issuer=7" selects the clients
    // that registered with "7".
    if (!scanned.isEmpty()) {
        issuer = QUrlQuery(QUrl(scanned)).queryItemValue(u"issuer"_s);
        if (issuer.isEmpty()) return HttpResponse::error(400, u"the code names no issuer"_s);
    }
    const auto login = _backend.store().loginFor(body.value(u"customerId"_s).toString());
    if (!login) return HttpResponse::error(404, u"unknown customer"_s);
    const int sent = broadcast(
        [&](Client& c) {
            return clientCall(c, u"ssoLogin"_s, QJsonObject{{"at", login->accessToken}});
        },
        [&](const Client& c) { return issuer.isEmpty() || c.issuer == issuer; });
    const QJsonObject& guest = login->customer;
    return HttpResponse::json(
        QJsonDocument(QJsonObject{{"sent", sent},
                                  {"customerId", guest.value(u"customerId"_s)},
                                  {"firstName", guest.value(u"firstName"_s)},
                                  {"lastName", guest.value(u"lastName"_s)}}));
}

HttpResponse HubServer::stoppedAnswer() {
    return HttpResponse::error(503, u"the hub is stopped"_s);
}

HttpResponse HubServer::controlSwitch(const HttpRequest& r, bool& flag, const QString& key) {
    const QJsonValue value = bodyObject(r).value(key);
    // A missing or non-boolean value leaves the flag untouched.
    if (!value.isBool()) return HttpResponse::error(400, key + u" must be true or false"_s);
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

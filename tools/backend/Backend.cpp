#include "backend/Backend.h"

#include "backend/MediaPainter.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Drawn pictures kept at most; far more than the sample data has.
constexpr int kMediaCacheSize = 4000;

const auto kCaseless = QRegularExpression::CaseInsensitiveOption;

QRegularExpression pathRe(const QString& pattern, bool caseless = true) {
    return QRegularExpression(u"^"_s + pattern + u"$"_s,
                              caseless ? kCaseless : QRegularExpression::NoPatternOption);
}

std::optional<int> intText(const QString& text) {
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// A JSON value by key, compared without case, as the chain's servers bind bodies.
QJsonValue caseless(const QJsonObject& o, const QString& key) {
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) return it.value();
    return QJsonValue(QJsonValue::Undefined);
}

std::optional<qint64> wholeNumber(const QJsonValue& v) {
    if (v.isDouble() && v.toDouble() == double(v.toInteger())) return v.toInteger();
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        if (ok) return n;
    }
    return std::nullopt;
}

std::optional<QJsonObject> bodyObject(const HttpRequest& r) {
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(r.body, &e);
    if (!doc.isObject()) return std::nullopt;
    return doc.object();
}

// "If-Modified-Since" as the kiosk writes it: local time, no zone, maybe shortened.
std::optional<QDateTime> sinceOf(const QByteArray& header) {
    const QString text = QString::fromLatin1(header).trimmed();
    if (text.isEmpty()) return std::nullopt;
    for (const char* format :
         {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd", "yyyy-MM", "yyyy"}) {
        const QDateTime t = QDateTime::fromString(text, QLatin1String(format));
        if (t.isValid()) return t;
        const QDate d = QDate::fromString(text, QLatin1String(format));
        if (d.isValid()) return d.startOfDay();
    }
    return std::nullopt;
}

const char* kNotJsonBody =
    "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
    "<body><h1>Bad Gateway</h1><p>The upstream server did not answer.</p></body></html>";

}  // namespace

QJsonObject Fault::toJson() const {
    QJsonObject o{{"endpoint", endpoint}, {"count", remaining}};
    if (status) o.insert("status", status);
    if (delay > platform::Millis(0)) o.insert("delayMs", delay.count());
    if (drop) o.insert("drop", true);
    if (truncate) o.insert("truncate", true);
    if (noAnswer) o.insert("noAnswer", true);
    if (notJson) o.insert("notJson", true);
    if (body) o.insert("body", QString::fromUtf8(*body));
    if (!contentType.isEmpty()) o.insert("contentType", QString::fromLatin1(contentType));
    return o;
}

std::optional<Fault> Fault::fromJson(const QJsonObject& o, QString* error) {
    Fault f;
    f.endpoint = o.value("endpoint").toString();
    if (f.endpoint.isEmpty()) {
        *error = u"a fault needs an \"endpoint\""_s;
        return std::nullopt;
    }
    f.remaining = o.value("count").toInt(1);
    f.status = o.value("status").toInt(0);
    f.delay = platform::Millis(o.value("delayMs").toDouble(0));
    f.drop = o.value("drop").toBool();
    f.truncate = o.value("truncate").toBool();
    f.noAnswer = o.value("noAnswer").toBool();
    f.notJson = o.value("notJson").toBool();
    if (o.contains("body")) f.body = o.value("body").toString().toUtf8();
    f.contentType = o.value("contentType").toString().toLatin1();
    if (f.remaining == 0 || (f.status != 0 && (f.status < 100 || f.status > 599)) ||
        f.delay < platform::Millis(0)) {
        *error = u"bad fault: count must not be 0, status 100..599, delayMs >= 0"_s;
        return std::nullopt;
    }
    if (!f.status && f.delay == platform::Millis(0) && !f.drop && !f.truncate && !f.noAnswer &&
        !f.notJson && !f.body) {
        *error = u"a fault needs one of status, delayMs, drop, truncate, noAnswer, notJson, body"_s;
        return std::nullopt;
    }
    return f;
}

Backend::Backend(QObject* parent) : QObject(parent) {
    buildHttpsRoutes();
    buildHttpRoutes();
    buildControlRoutes();
}

QDateTime Backend::now() const {
    return platform::Context::current().scheduler().wallNow();
}

bool Backend::start(const BackendOptions& options, QString* error) {
    _options = options;
    if (!_store.load(options.dataDir, now(), error)) return false;
    _tls = prepareTls(options.tlsDir, options.certHosts, now(), error);
    if (!_tls) return false;
    const QSslConfiguration tls = _tls->serverConfiguration();
    _https = new HttpServer(
        u"https"_s, [this](const HttpRequest& r) { return serve(_httpsRoutes, r, true); }, this);
    _http = new HttpServer(
        u"http"_s, [this](const HttpRequest& r) { return serve(_httpRoutes, r, true); }, this);
    _control = new HttpServer(
        u"control"_s, [this](const HttpRequest& r) { return serve(_controlRoutes, r, false); },
        this);
    const QHostAddress loopback(QHostAddress::LocalHost);
    struct Listen {
        HttpServer* server;
        quint16 port;
        const QSslConfiguration* tls;
        const char* name;
    };
    for (const Listen& l : {Listen{_https, options.httpsPort, &tls, "https"},
                            Listen{_http, options.httpPort, nullptr, "http"},
                            Listen{_control, options.controlPort, nullptr, "control"}}) {
        if (!l.server->listen(loopback, l.port, l.tls)) {
            *error = u"cannot listen on the %1 port %2: %3"_s.arg(QLatin1String(l.name))
                         .arg(l.port)
                         .arg(l.server->errorString());
            return false;
        }
    }
    return true;
}

QString Backend::serverBase() const {
    return u"https://127.0.0.1:"_s + QString::number(_https ? _https->port() : 0);
}
QString Backend::staticBase() const {
    return serverBase() + u"/static/"_s;
}
QString Backend::mediaBase() const {
    return serverBase() + u"/"_s;
}

QJsonObject Backend::info() const {
    const QString http = u"http://127.0.0.1:"_s + QString::number(_http->port());
    QJsonObject o{{"https", _https->port()},
                  {"http", _http->port()},
                  {"control", _control->port()},
                  {"ca", _tls ? _tls->caPath : QString()},
                  {"pid", qint64(QCoreApplication::applicationPid())},
                  {"server", serverBase()},
                  {"api1", serverBase()},
                  {"static", staticBase()},
                  {"media", mediaBase()},
                  {"probe", http + u"/"_s},
                  {"systemPage", http + u"/system"_s},
                  {"controlUrl", u"http://127.0.0.1:"_s + QString::number(_control->port())}};
    for (auto it = _extraInfo.begin(); it != _extraInfo.end(); ++it) o.insert(it.key(), it.value());
    return o;
}

QStringList Backend::endpointNames() const {
    QStringList names;
    for (const QList<Route>* routes : {&_httpsRoutes, &_httpRoutes})
        for (const Route& r : *routes)
            if (!names.contains(r.name)) names << r.name;
    return names;
}

std::optional<Fault> Backend::takeFault(const QString& endpoint) {
    for (int i = 0; i < _faults.size(); ++i) {
        Fault& f = _faults[i];
        if (f.endpoint != endpoint) continue;
        Fault taken = f;
        if (f.remaining > 0 && --f.remaining == 0) _faults.removeAt(i);
        return taken;
    }
    return std::nullopt;
}

HttpResponse Backend::applyFault(const Fault& f, HttpResponse real) const {
    HttpResponse out;
    if (f.drop) {
        out = HttpResponse::drop();
    } else if (f.noAnswer) {
        out = HttpResponse::hold();
    } else if (f.status || f.notJson || f.body) {
        const int status = f.status ? f.status : 200;
        if (f.body) {
            out = HttpResponse::bytes(
                *f.body, f.contentType.isEmpty() ? "text/plain; charset=utf-8" : f.contentType,
                status);
        } else if (f.notJson) {
            out = HttpResponse::bytes(kNotJsonBody, "text/html; charset=utf-8", status);
        } else if (status == 204 || status == 304) {
            out = HttpResponse::empty(status);
        } else {
            out = HttpResponse::error(status, u"injected fault"_s);
        }
    } else {
        out = std::move(real);  // a delay alone: the real answer, late
    }
    if (f.truncate && out.kind == HttpResponse::Kind::Answer)
        out.kind = HttpResponse::Kind::Truncate;
    out.delay += f.delay;
    return out;
}

HttpResponse Backend::serve(const QList<Route>& routes, const HttpRequest& request, bool record) {
    const Route* route = nullptr;
    QRegularExpressionMatch match;
    bool pathKnown = false;
    for (const Route& r : routes) {
        QRegularExpressionMatch m = r.path.match(request.path);
        if (!m.hasMatch()) continue;
        pathKnown = true;
        if (r.method != request.method) continue;
        route = &r;
        match = m;
        break;
    }
    qsizetype index = -1;
    if (record) {
        QJsonArray headers;
        for (const auto& h : request.headers)
            headers.append(QJsonArray{QString::fromLatin1(h.first), QString::fromUtf8(h.second)});
        const QString scheme = request.listener == "https"_L1 ? u"https"_s : u"http"_s;
        _requests.append(
            QJsonObject{{"seq", _nextSeq++},
                        {"time", now().toUTC().toString(Qt::ISODateWithMs)},
                        {"listener", request.listener},
                        {"endpoint", route ? route->name : QString()},
                        {"method", QString::fromLatin1(request.method)},
                        {"url", scheme + u"://"_s + QString::fromLatin1(request.header("Host")) +
                                    QString::fromUtf8(request.target)},
                        {"target", QString::fromUtf8(request.target)},
                        {"path", request.path},
                        {"headers", headers},
                        {"body", QString::fromUtf8(request.body)}});
        // A long demo run must not grow without end: the oldest entries go first.
        constexpr qsizetype kKeptRequests = 20000;
        if (_requests.size() > kKeptRequests) _requests.removeFirst();
        index = _requests.size() - 1;
    }
    HttpResponse response;
    std::optional<Fault> fault;
    if (!route) {
        response = HttpResponse::error(pathKnown ? 405 : 404,
                                       pathKnown ? u"method not allowed"_s : u"not found"_s);
    } else {
        fault = takeFault(route->name);
        const bool replaces = fault && (fault->drop || fault->noAnswer || fault->status ||
                                        fault->notJson || fault->body);
        // An injected failure does not reach the endpoint: no order is taken, no score kept.
        response = replaces ? applyFault(*fault, {}) : route->handler(request, match);
        if (fault && !replaces) response = applyFault(*fault, std::move(response));
    }
    if (index >= 0) {
        QJsonObject entry = _requests.at(index).toObject();
        switch (response.kind) {
            case HttpResponse::Kind::Drop:
                entry.insert("outcome", "dropped");
                break;
            case HttpResponse::Kind::Truncate:
                entry.insert("outcome", "cut off");
                break;
            case HttpResponse::Kind::Hold:
                entry.insert("outcome", "no answer");
                break;
            case HttpResponse::Kind::Answer:
                entry.insert("status", response.status);
                break;
        }
        if (fault) entry.insert("fault", fault->toJson());
        _requests.replace(index, entry);
    }
    if (_options.echoRequests && record)
        std::fprintf(stderr, "%s %s %s -> %d%s\n", qPrintable(request.listener),
                     request.method.constData(), request.target.constData(),
                     response.kind == HttpResponse::Kind::Answer ? response.status : 0,
                     fault ? " (fault)" : "");
    return response;
}

void Backend::buildHttpsRoutes() {
    auto add = [this](const char* name, const char* method, const QString& pattern,
                      RouteHandler h) {
        _httpsRoutes.append(
            Route{QString::fromLatin1(name), method, pathRe(pattern), std::move(h)});
    };
    using M = const QRegularExpressionMatch&;
    using R = const HttpRequest&;
    add("MasterData", "GET", "/api/MasterData", [this](R r, M) { return masterData(r); });
    add("KaitenProducts", "GET", "/api/KaitenProducts/([^/]+)/([^/]+)",
        [this](R r, M m) { return plate(r, m); });
    add("Products", "GET", "/api/Products", [this](R r, M) { return products(r); });
    add("QRCode", "GET", "/api/DORV/([^/]+)/([^/]+)/QRCode",
        [this](R r, M m) { return qrCode(r, m); });
    add("Customers", "GET", "/api/Customers", [this](R r, M) { return customers(r); });
    add("HighscoreList", "GET", "/api/Games/Highscore/([^/]+)/([^/]+)",
        [this](R r, M m) { return highScoreList(r, m); });
    add("HighscoreSave", "POST", "/api/Games/Highscore",
        [this](R r, M) { return highScoreSave(r); });
    add("Orders", "POST", "/api/Orders", [this](R r, M) { return orders(r); });
    add("ServiceCalls", "PUT", "/api/ServiceCalls", [this](R r, M) { return serviceCalls(r); });
    add("signal", "GET", "/static/signal.json", [this](R, M) {
        return HttpResponse::json(QJsonDocument(QJsonObject{{"signal", _store.signal()}}));
    });
    add("videoPage", "GET", "/static/dorv-video-page.html",
        [this](R, M) { return staticFile(u"dorv-video-page.html"_s); });
    add("locations", "GET", "/static/dorv2_landscape_assets/locations.json",
        [this](R, M) { return staticFile(u"dorv2_landscape_assets/locations.json"_s); });
    add("favorites", "GET", "/static/dorv2_landscape_assets/favorites.json",
        [this](R, M) { return staticFile(u"dorv2_landscape_assets/favorites.json"_s); });
    add("introConfig", "GET", "/static/dorv2_landscape_assets/img_intro/config.json",
        [this](R, M) { return staticFile(u"dorv2_landscape_assets/img_intro/config.json"_s); });
    add("introMedia", "GET", "/static/dorv2_landscape_assets/img_intro/([^/]+)",
        [this](R r, M m) { return introMedia(r, m.captured(1)); });
    add("mvx", "GET", "/static/dorv2_landscape_assets/mvx/([^/]+)",
        [this](R, M m) { return staticFile(u"dorv2_landscape_assets/mvx/"_s + m.captured(1)); });
    add("static", "GET", "/static/(.+)", [this](R, M m) { return staticFile(m.captured(1)); });
    add("media", "GET", "/(?:media|dev-media)/([^/]+)",
        [this](R r, M m) { return media(r, m.captured(1)); });
}

void Backend::buildHttpRoutes() {
    _httpRoutes.append(Route{u"probe"_s, "GET", pathRe(u"/(?:probe)?"_s),
                             [](const HttpRequest&, const QRegularExpressionMatch&) {
                                 return HttpResponse::bytes(
                                     "<!DOCTYPE html><html><body>online</body></html>",
                                     "text/html; charset=utf-8");
                             }});
    _httpRoutes.append(
        Route{u"systemPage"_s, "GET", pathRe(u"/system"_s),
              [](const HttpRequest&, const QRegularExpressionMatch&) {
                  return HttpResponse::bytes(
                      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Korvel's "
                      "system</title></head><body><h1>Korvel's kiosk system page</h1><p>Stand-in "
                      "back-end on loopback.</p></body></html>",
                      "text/html; charset=utf-8");
              }});
}

void Backend::buildControlRoutes() {
    auto add = [this](const char* method, const QString& pattern, RouteHandler h) {
        _controlRoutes.append(Route{QString::fromLatin1(method) + ' ' + pattern, method,
                                    pathRe(pattern, false), std::move(h)});
    };
    using M = const QRegularExpressionMatch&;
    using R = const HttpRequest&;
    add("GET", "/info", [this](R, M) { return HttpResponse::json(QJsonDocument(info())); });
    add("GET", "/requests", [this](R r, M) {
        const qint64 after = r.queryValue(u"after"_s).toLongLong();
        QJsonArray out;
        for (const QJsonValue& v : _requests)
            if (v.toObject().value("seq").toInteger() > after) out.append(v);
        return HttpResponse::json(QJsonDocument(out));
    });
    add("DELETE", "/requests", [this](R, M) {
        clearRequests();
        return HttpResponse::empty(204);
    });
    add("GET", "/endpoints", [this](R, M) {
        return HttpResponse::json(QJsonDocument(QJsonArray::fromStringList(endpointNames())));
    });
    add("GET", "/faults", [this](R, M) {
        QJsonArray out;
        for (const Fault& f : _faults) out.append(f.toJson());
        return HttpResponse::json(QJsonDocument(out));
    });
    add("POST", "/faults", [this](R r, M) { return controlFaults(r); });
    add("DELETE", "/faults", [this](R, M) {
        clearFaults();
        return HttpResponse::empty(204);
    });
    add("GET", "/data/products/([^/]+)", [this](R, M m) {
        auto row = _store.product(m.captured(1));
        return row ? HttpResponse::json(QJsonDocument(*row))
                   : HttpResponse::error(404, u"no such product"_s);
    });
    add("POST", "/data/products/([^/]+)", [this](R r, M m) { return controlChangeProduct(r, m); });
    add("POST", "/data/products", [this](R r, M) { return controlAddProduct(r); });
    add("PUT", "/signal", [this](R r, M) { return controlSignal(r); });
    add("POST", "/signal", [this](R r, M) { return controlSignal(r); });
    add("GET", "/orders",
        [this](R, M) { return HttpResponse::json(QJsonDocument(_store.orders())); });
    add("GET", "/service-calls",
        [this](R, M) { return HttpResponse::json(QJsonDocument(_store.serviceCalls())); });
    add("GET", "/highscores",
        [this](R, M) { return HttpResponse::json(QJsonDocument(_store.savedHighScores())); });
}

HttpResponse Backend::masterData(const HttpRequest& r) {
    if (r.queryValue(u"clienttypeid"_s) != "1"_L1)
        return HttpResponse::error(400, u"clienttypeid must be 1"_s);
    const auto branch = intText(r.queryValue(u"restaurantid"_s));
    if (!branch) return HttpResponse::error(400, u"restaurantid must be a number"_s);
    if (!_store.knownBranch(*branch)) return HttpResponse::error(404, u"unknown restaurant"_s);
    return HttpResponse::json(
        QJsonDocument(_store.masterData(sinceOf(r.header("If-Modified-Since")))));
}

HttpResponse Backend::plate(const HttpRequest&, const QRegularExpressionMatch& m) {
    const auto branch = intText(m.captured(1));
    if (!branch || !_store.knownBranch(*branch))
        return HttpResponse::error(404, u"unknown restaurant"_s);
    const auto productId = _store.productForTag(*branch, m.captured(2));
    if (!productId) return HttpResponse::empty(204);
    const auto row = _store.productForSale(*productId);
    return row ? HttpResponse::json(QJsonDocument(*row)) : HttpResponse::empty(204);
}

HttpResponse Backend::products(const HttpRequest& r) {
    if (r.queryValue(u"clienttypeid"_s) != "1"_L1)
        return HttpResponse::error(400, u"clienttypeid must be 1"_s);
    const auto branch = intText(r.queryValue(u"restaurantId"_s));
    if (!branch || !_store.knownBranch(*branch))
        return HttpResponse::error(404, u"unknown restaurant"_s);
    const QString id = r.queryValue(u"productid"_s);
    if (id.isEmpty()) return HttpResponse::error(400, u"productid missing"_s);
    const auto row = _store.productForSale(id);
    return row ? HttpResponse::json(QJsonDocument(QJsonArray{*row})) : HttpResponse::empty(204);
}

HttpResponse Backend::qrCode(const HttpRequest&, const QRegularExpressionMatch& m) {
    const auto branch = intText(m.captured(1));
    if (!branch || !_store.knownBranch(*branch))
        return HttpResponse::error(404, u"unknown restaurant"_s);
    const auto seat = intText(m.captured(2));
    if (!seat || *seat < 0) return HttpResponse::error(400, u"bad seat number"_s);
    auto pad = [](int n) {
        return n < 100 ? QString::number(n).rightJustified(3, '0') : QString::number(n);
    };
    const QString issuer = pad(*branch) + pad(*seat);
    auto& random = platform::Context::current().random();
    QString session;
    for (int i = 0; i < 4; ++i) session += QString::number(random(), 16).rightJustified(8, '0');
    return HttpResponse::json(
        QJsonDocument(QJsonObject{{"qrCode", u"https://my.korvels.ch/dorv/login?issuer="_s +
                                                 issuer + u"&session="_s + session},
                                  {"issuer", issuer}}));
}

HttpResponse Backend::customers(const HttpRequest& r) {
    const QString auth = QString::fromUtf8(r.header("Authorization"));
    const qsizetype blank = auth.indexOf(' ');
    if (blank < 0 || auth.left(blank).compare("bearer"_L1, Qt::CaseInsensitive) != 0)
        return HttpResponse::error(401, u"bearer token required"_s);
    const auto customer = _store.customerForToken(auth.mid(blank + 1).trimmed());
    return customer ? HttpResponse::json(QJsonDocument(*customer))
                    : HttpResponse::error(401, u"unknown or expired token"_s);
}

HttpResponse Backend::highScoreList(const HttpRequest& r, const QRegularExpressionMatch& m) {
    const auto game = intText(m.captured(1));
    const auto branch = intText(m.captured(2));
    if (!game || !Store::knownGame(*game)) return HttpResponse::error(404, u"unknown game"_s);
    if (!branch || !_store.knownBranch(*branch))
        return HttpResponse::error(404, u"unknown restaurant"_s);
    int top = 10;
    if (r.hasQuery(u"topCounter"_s)) {
        const auto t = intText(r.queryValue(u"topCounter"_s));
        if (!t || *t < 1 || *t > 1000)
            return HttpResponse::error(400, u"topCounter must be 1..1000"_s);
        top = *t;
    }
    return HttpResponse::json(QJsonDocument(_store.highScores(*game, *branch, top)));
}

HttpResponse Backend::highScoreSave(const HttpRequest& r) {
    const auto body = bodyObject(r);
    if (!body) return HttpResponse::error(400, u"body must be a JSON object"_s);
    const auto game = wholeNumber(caseless(*body, u"gameId"_s));
    const auto branch = wholeNumber(caseless(*body, u"restaurantId"_s));
    const auto score = wholeNumber(caseless(*body, u"score"_s));
    const auto language = wholeNumber(caseless(*body, u"languageId"_s));
    const QJsonValue userName = caseless(*body, u"userName"_s);
    const QString name = userName.toString().trimmed();
    if (!game || !Store::knownGame(int(*game)))
        return HttpResponse::error(400, u"unknown gameId"_s);
    if (!branch || !_store.knownBranch(int(*branch)))
        return HttpResponse::error(400, u"unknown restaurantId"_s);
    if (!score || *score < 0)
        return HttpResponse::error(400, u"score must be a whole number >= 0"_s);
    if (!language || (*language < 1 || *language > 3))
        return HttpResponse::error(400, u"languageId must be 1, 2 or 3"_s);
    // The kiosk sends the name as typed, an empty one too.
    if (!userName.isString() || name.size() > 40)
        return HttpResponse::error(400, u"userName must be a text of 0..40 characters"_s);
    _store.addHighScore(QJsonObject{{"gameId", *game},
                                    {"restaurantId", *branch},
                                    {"userName", name},
                                    {"score", *score},
                                    {"languageId", *language}});
    return HttpResponse::json(QJsonDocument(QJsonObject{{"saved", true}}));
}

HttpResponse Backend::orders(const HttpRequest& r) {
    const auto body = bodyObject(r);
    if (!body) return HttpResponse::error(400, u"body must be a JSON object"_s);
    const QJsonValue items = caseless(*body, u"orderItems"_s);
    if (!items.isArray() || items.toArray().isEmpty())
        return HttpResponse::error(400, u"orderItems must be a list with at least one line"_s);
    double total = 0;
    for (const QJsonValue& v : items.toArray()) {
        const QJsonObject line = v.toObject();
        const QString id = caseless(line, u"productId"_s).toString();
        const auto quantity = wholeNumber(caseless(line, u"quantity"_s));
        const auto row = _store.productForSale(id);
        if (!row) return HttpResponse::error(400, u"unknown product: "_s + id);
        if (!quantity || *quantity < 1)
            return HttpResponse::error(400, u"quantity must be 1 or more"_s);
        if (!row->value("isAvailable").toBool())
            return HttpResponse::error(409, u"product not available: "_s + id);
        total += row->value("price").toDouble() * double(*quantity);
    }
    if (wholeNumber(caseless(*body, u"clientTypeId"_s)) != 1)
        return HttpResponse::error(400, u"clientTypeId must be 1"_s);
    const auto branch = wholeNumber(caseless(*body, u"restaurantId"_s));
    if (!branch || !_store.knownBranch(int(*branch)))
        return HttpResponse::error(400, u"unknown restaurantId"_s);
    const auto seat = wholeNumber(caseless(*body, u"seatNumber"_s));
    if (!seat || *seat < 0) return HttpResponse::error(400, u"bad seatNumber"_s);
    const auto language = wholeNumber(caseless(*body, u"languageId"_s));
    if (!language || *language < 1 || *language > 3)
        return HttpResponse::error(400, u"languageId must be 1, 2 or 3"_s);
    if (!wholeNumber(caseless(*body, u"paymentMethodId"_s)))
        return HttpResponse::error(400, u"paymentMethodId missing"_s);
    const QString orderId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject kept = *body;
    kept.insert("orderId", orderId);
    kept.insert("receivedAt", now().toUTC().toString(Qt::ISODate));
    _store.recordOrder(kept);
    return HttpResponse::json(QJsonDocument(QJsonObject{{"orderId", orderId}, {"total", total}}));
}

HttpResponse Backend::serviceCalls(const HttpRequest& r) {
    const auto body = bodyObject(r);
    if (!body) return HttpResponse::error(400, u"body must be a JSON object"_s);
    const auto seat = wholeNumber(caseless(*body, u"seatnumber"_s));
    const auto branch = wholeNumber(caseless(*body, u"Restaurantid"_s));
    const QJsonValue open = caseless(*body, u"OpenCall"_s);
    if (!seat || *seat < 0) return HttpResponse::error(400, u"bad seatnumber"_s);
    if (!branch || !_store.knownBranch(int(*branch)))
        return HttpResponse::error(400, u"unknown Restaurantid"_s);
    if (!open.isBool()) return HttpResponse::error(400, u"OpenCall must be true or false"_s);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    _store.recordServiceCall(QJsonObject{{"serviceCallId", id},
                                         {"restaurantId", *branch},
                                         {"seatNumber", *seat},
                                         {"open", open.toBool()},
                                         {"receivedAt", now().toUTC().toString(Qt::ISODate)}});
    return HttpResponse::json(
        QJsonDocument(QJsonObject{{"serviceCallId", id}, {"open", open.toBool()}}));
}

QByteArray Backend::withBases(QByteArray text) const {
    text.replace("{media}", mediaBase().toUtf8());
    text.replace("{static}", staticBase().toUtf8());
    text.replace("{server}", serverBase().toUtf8());
    return text;
}

HttpResponse Backend::staticFile(const QString& relative) {
    // Confine the path to the static folder: no "..", no links out of it.
    const QString root = QDir(_store.dataDir() + u"/static"_s).canonicalPath();
    const QString cleaned = QDir::cleanPath(relative);
    if (root.isEmpty() || cleaned.startsWith(".."_L1) || cleaned.startsWith('/') ||
        cleaned.contains("/../"_L1))
        return HttpResponse::error(404, u"not found"_s);
    const QFileInfo info(root + '/' + cleaned);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(root + '/') || !info.isFile())
        return HttpResponse::error(404, u"not found"_s);
    QFile f(canonical);
    if (!f.open(QIODevice::ReadOnly)) return HttpResponse::error(404, u"not found"_s);
    QByteArray data = f.readAll();
    const QString suffix = info.suffix().toLower();
    QByteArray type = "application/octet-stream";
    if (suffix == "json"_L1) {
        type = "application/json; charset=utf-8";
        data = withBases(data);
        // dates in static documents may be relative too
        QJsonParseError e;
        QJsonDocument doc = QJsonDocument::fromJson(data, &e);
        if (!doc.isNull()) {
            const QJsonValue resolved = resolveDates(
                doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()), now());
            data = (resolved.isArray() ? QJsonDocument(resolved.toArray())
                                       : QJsonDocument(resolved.toObject()))
                       .toJson(QJsonDocument::Compact);
        }
    } else if (suffix == "html"_L1) {
        type = "text/html; charset=utf-8";
        data = withBases(data);
    } else if (suffix == "jpg"_L1 || suffix == "jpeg"_L1) {
        type = "image/jpeg";
    } else if (suffix == "mp4"_L1) {
        type = "video/mp4";
    }
    return HttpResponse::bytes(data, type);
}

HttpResponse Backend::media(const HttpRequest& r, const QString& name) {
    const auto spec = _store.picture(name);
    if (!spec) return HttpResponse::error(404, u"no such picture"_s);
    int width = 309;
    if (r.hasQuery(u"width"_s)) {
        const auto w = intText(r.queryValue(u"width"_s));
        if (!w || *w < 1 || *w > MediaPainter::kMaxWidth)
            return HttpResponse::error(400, u"width must be 1..4096"_s);
        width = *w;
    }
    int quality = 80;
    if (r.hasQuery(u"quality"_s)) {
        const auto q = intText(r.queryValue(u"quality"_s));
        if (!q || *q < 1 || *q > 100) return HttpResponse::error(400, u"quality must be 1..100"_s);
        quality = *q;
    }
    const QString format = r.queryValue(u"format"_s).toLower();
    if (!format.isEmpty() && format != "jpg"_L1 && format != "jpeg"_L1)
        return HttpResponse::error(400, u"only format=jpg is served"_s);
    // Kept once drawn, as a media service keeps its resized pictures; a data
    // change that alters a picture changes its key.
    const QString key = u"%1|%2|%3|%4|%5|%6"_s.arg(static_cast<int>(spec->kind))
                            .arg(spec->key, spec->title)
                            .arg(spec->colorId)
                            .arg(width)
                            .arg(quality);
    auto it = _mediaCache.constFind(key);
    if (it == _mediaCache.constEnd()) {
        if (_mediaCache.size() >= kMediaCacheSize) _mediaCache.clear();
        it = _mediaCache.insert(key, MediaPainter::jpeg(MediaPainter::draw(*spec, width), quality));
    }
    return HttpResponse::bytes(*it, "image/jpeg");
}

HttpResponse Backend::introMedia(const HttpRequest& r, const QString& name) {
    const auto spec = _store.introPicture(name);
    if (!spec) return staticFile(u"dorv2_landscape_assets/img_intro/"_s + name);
    const auto w = intText(r.queryValue(u"width"_s));
    const int width = w && *w >= 1 && *w <= MediaPainter::kMaxWidth ? *w : 1280;
    return HttpResponse::bytes(MediaPainter::jpeg(MediaPainter::draw(*spec, width), 85),
                               "image/jpeg");
}

HttpResponse Backend::controlFaults(const HttpRequest& r) {
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(r.body, &e);
    QJsonArray list = doc.isArray() ? doc.array() : QJsonArray{doc.object()};
    if (doc.isNull())
        return HttpResponse::error(400, u"body must be a fault object or a list of them"_s);
    const QStringList names = endpointNames();
    QList<Fault> armed;
    for (const QJsonValue& v : list) {
        QString error;
        auto f = Fault::fromJson(v.toObject(), &error);
        if (!f) return HttpResponse::error(400, error);
        if (!names.contains(f->endpoint))
            return HttpResponse::error(400, u"unknown endpoint; known: "_s + names.join(u", "_s));
        armed.append(*f);
    }
    QJsonArray out;
    for (const Fault& f : armed) {
        armFault(f);
        out.append(f.toJson());
    }
    return HttpResponse::json(QJsonDocument(out), 201);
}

HttpResponse Backend::controlChangeProduct(const HttpRequest& r, const QRegularExpressionMatch& m) {
    const auto body = bodyObject(r);
    if (!body)
        return HttpResponse::error(400, u"body must be a JSON object of the keys to change"_s);
    const auto row = _store.changeProduct(m.captured(1), *body, now());
    return row ? HttpResponse::json(QJsonDocument(*row))
               : HttpResponse::error(404, u"no such product"_s);
}

HttpResponse Backend::controlAddProduct(const HttpRequest& r) {
    const auto body = bodyObject(r);
    if (!body || !body->value("product").isObject())
        return HttpResponse::error(400,
                                   u"body must be {\"product\": {...}, \"categoryId\": \"...\"}"_s);
    QString error;
    const auto row = _store.addProduct(body->value("product").toObject(),
                                       body->value("categoryId").toString(), now(), &error);
    return row ? HttpResponse::json(QJsonDocument(*row), 201) : HttpResponse::error(400, error);
}

HttpResponse Backend::controlSignal(const HttpRequest& r) {
    const auto body = bodyObject(r);
    if (!body || !body->value("signal").isBool())
        return HttpResponse::error(400, u"body must be {\"signal\": true|false}"_s);
    _store.setSignal(body->value("signal").toBool());
    return HttpResponse::json(QJsonDocument(QJsonObject{{"signal", _store.signal()}}));
}

}  // namespace backend

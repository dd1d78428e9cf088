#pragma once

#include "backend/HttpServer.h"
#include "backend/Store.h"
#include "backend/Tls.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <optional>

namespace backend {

struct BackendOptions {
    QString dataDir;
    QString tlsDir;
    quint16 httpsPort = 0;
    quint16 httpPort = 0;
    quint16 controlPort = 0;
    QStringList certHosts{QStringLiteral("localhost"), QStringLiteral("127.0.0.1")};
    bool echoRequests = false;  // one line per request on stderr
};

// A fault armed for the next requests of one endpoint.
struct Fault {
    QString endpoint;
    int remaining = 1;          // < 0: until cleared
    int status = 0;             // 0: the endpoint's own status
    platform::Millis delay{0};  // "delayMs"
    bool drop = false;          // close the connection without an answer
    bool truncate = false;      // the real answer's head and half its body, then close
    bool noAnswer = false;      // keep the connection open and never answer
    bool notJson = false;       // a body that is not JSON
    std::optional<QByteArray> body;
    QByteArray contentType;

    QJsonObject toJson() const;
    static std::optional<Fault> fromJson(const QJsonObject& o, QString* error);
};

// The whole stand-in on loopback: the main server's REST API, the second server's
// service calls, the static content and the media service over HTTPS; the
// connectivity probe and the system page over plain HTTP; the control port.
class Backend : public QObject {
    Q_OBJECT

public:
    using RouteHandler =
        std::function<HttpResponse(const HttpRequest&, const QRegularExpressionMatch&)>;
    struct Route {
        QString name;  // the endpoint name that faults and the request log use
        QByteArray method;
        QRegularExpression path;
        RouteHandler handler;
    };

    explicit Backend(QObject* parent = nullptr);

    bool start(const BackendOptions& options, QString* error);
    // The first line the program prints: ports, CA path and the base addresses.
    QJsonObject info() const;

    Store& store() { return _store; }
    HttpServer* https() const { return _https; }
    // More endpoints on the HTTPS port (the hub's negotiation, for one), matched
    // before the built-in ones.
    void addHttpsRoute(Route route) { _httpsRoutes.prepend(std::move(route)); }
    // More commands on the control port (the hub's, for one).
    void addControlRoute(Route route) { _controlRoutes.prepend(std::move(route)); }
    void setInfoEntry(const QString& key, const QJsonValue& value) {
        _extraInfo.insert(key, value);
    }

    QString serverBase() const;  // "https://127.0.0.1:port"
    QString staticBase() const;  // serverBase + "/static/"
    QString mediaBase() const;   // serverBase + "/"

    const QJsonArray& requests() const { return _requests; }
    void clearRequests() { _requests = {}; }
    void armFault(const Fault& fault) { _faults.append(fault); }
    void clearFaults() { _faults.clear(); }
    QStringList endpointNames() const;

private:
    HttpResponse serve(const QList<Route>& routes, const HttpRequest& request, bool record);
    std::optional<Fault> takeFault(const QString& endpoint);
    HttpResponse applyFault(const Fault& fault, HttpResponse real) const;

    void buildHttpsRoutes();
    void buildHttpRoutes();
    void buildControlRoutes();

    HttpResponse masterData(const HttpRequest& r);
    HttpResponse plate(const HttpRequest& r, const QRegularExpressionMatch& m);
    HttpResponse products(const HttpRequest& r);
    HttpResponse qrCode(const HttpRequest& r, const QRegularExpressionMatch& m);
    HttpResponse customers(const HttpRequest& r);
    HttpResponse highScoreList(const HttpRequest& r, const QRegularExpressionMatch& m);
    HttpResponse highScoreSave(const HttpRequest& r);
    HttpResponse orders(const HttpRequest& r);
    HttpResponse serviceCalls(const HttpRequest& r);
    HttpResponse staticFile(const QString& relative);
    HttpResponse media(const HttpRequest& r, const QString& name);
    HttpResponse introMedia(const HttpRequest& r, const QString& name);

    HttpResponse controlFaults(const HttpRequest& r);
    HttpResponse controlChangeProduct(const HttpRequest& r, const QRegularExpressionMatch& m);
    HttpResponse controlAddProduct(const HttpRequest& r);
    HttpResponse controlSignal(const HttpRequest& r);

    QDateTime now() const;
    QByteArray withBases(QByteArray text) const;

    BackendOptions _options;
    Store _store;
    std::optional<TlsMaterial> _tls;
    HttpServer* _https = nullptr;
    HttpServer* _http = nullptr;
    HttpServer* _control = nullptr;
    QList<Route> _httpsRoutes;
    QList<Route> _httpRoutes;
    QList<Route> _controlRoutes;
    // Drawn media pictures by everything their drawing depends on.
    QHash<QString, QByteArray> _mediaCache;
    QList<Fault> _faults;
    QJsonArray _requests;
    qint64 _nextSeq = 1;
    QJsonObject _extraInfo;
};

}  // namespace backend

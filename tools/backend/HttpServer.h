#pragma once

#include "platform/runtime/Millis.h"

#include <QByteArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace backend {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One request as it came off the wire: headers keep their order and spelling.
struct HttpRequest {
    QString listener;  // "https", "http" or "control"
    QByteArray method;
    QByteArray target;  // path and query as sent
    QString path;       // percent-decoded path
    QUrlQuery query;
    HeaderList headers;
    QByteArray body;

    // First header of that name, compared without case; empty when absent.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    // Query value by key compared without case, as the chain's servers read them.
    QString queryValue(const QString& key) const;
    bool hasQuery(const QString& key) const;
};

// What to do with a request: answer it (possibly late), drop the connection, cut
// the answer off halfway, or hold the connection open without a word.
struct HttpResponse {
    enum class Kind { Answer, Drop, Truncate, Hold };
    Kind kind = Kind::Answer;
    int status = 200;
    HeaderList headers;
    QByteArray body;
    platform::Millis delay{0};

    static HttpResponse json(const QJsonDocument& doc, int status = 200);
    static HttpResponse bytes(QByteArray body, const QByteArray& contentType, int status = 200);
    static HttpResponse empty(int status);
    // A JSON error body {"message": text}.
    static HttpResponse error(int status, const QString& message);
    static HttpResponse drop();
    static HttpResponse hold();
};

QByteArray reasonPhrase(int status);

class HttpConnection;

// A small HTTP/1.1 server over QTcpServer or, with a TLS configuration, QSslServer.
// Keep-alive, Content-Length bodies, one request at a time per connection.
class HttpServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // Offered a connection whose request asks for "Upgrade: websocket". The request
    // head is still unread in the socket. Returning true hands the socket over: the
    // server forgets it and the taker owns it from then on.
    using UpgradeHandler = std::function<bool(QTcpSocket*, const HttpRequest& head)>;

    HttpServer(QString listener, Handler handler, QObject* parent = nullptr);
    ~HttpServer() override;

    bool listen(const QHostAddress& address, quint16 port, const QSslConfiguration* tls = nullptr);
    quint16 port() const;
    QString errorString() const;
    QString listenerName() const { return _listener; }
    bool isTls() const { return _tls; }

    void setUpgradeHandler(UpgradeHandler handler) { _upgrade = std::move(handler); }

private:
    friend class HttpConnection;
    void acceptPending();

    QString _listener;
    Handler _handler;
    UpgradeHandler _upgrade;
    QTcpServer* _server = nullptr;
    bool _tls = false;
};

}  // namespace backend

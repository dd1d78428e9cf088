/*
 * Accepts TCP or TLS connections and speaks HTTP/1.x on them, passing each parsed request to a
 * handler and writing back the response it returns. The server creates one connection object per
 * socket, and that object collects bytes in a buffer until a whole head and body are there.
 * Requests on a connection are answered strictly in order, with the busy flag stopping further
 * parsing until the current answer is out. A response can also ask for a delay, a dropped
 * connection, half a body or endless silence. WebSocket upgrades leave this path before any byte
 * is consumed.
 */
#include "backend/HttpServer.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QJsonObject>
#include <QPointer>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace backend {

namespace {
constexpr qsizetype kMaxHead = 64 * 1024;
constexpr qsizetype kMaxBody = 16 * 1024 * 1024;

// Three outcomes matter to callers: neither flag set means more bytes are needed, bad without
// complete means the head grew too large, and bad with complete means it is malformed.
struct ParsedHead {
    bool complete = false;
    bool bad = false;
    qsizetype headLength = 0;  // bytes up to and including the blank line
    HttpRequest request;
    bool http10 = false;
};

// Keeps no state, so it can run again over the same bytes as more arrive. For "GET / HTTP/1.1" and
// a blank line, the marker is found at 14 and headLength is 18.
ParsedHead parseHead(const QByteArray& data) {
    ParsedHead out;
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0) {
        out.bad = data.size() > kMaxHead;
        return out;
    }
    out.complete = true;
    out.headLength = end + 4;
    const QList<QByteArray> lines = data.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() != 3 || !first[2].startsWith("HTTP/1.")) {
        out.bad = true;
        return out;
    }
    out.http10 = first[2] == "HTTP/1.0";
    HttpRequest& r = out.request;
    r.method = first[0];
    r.target = first[1];
    // The made-up host turns the target into an absolute URL, so QUrl can separate path and query.
    const QUrl url = QUrl::fromEncoded("http://h" + r.target);
    if (!r.target.startsWith('/') || !url.isValid()) {
        out.bad = true;
        return out;
    }
    r.path = url.path(QUrl::FullyDecoded);
    // The query stays encoded here, so an escaped "&" inside a value does not split it; the
    // lookups decode the items later.
    r.query = QUrlQuery(url.query(QUrl::FullyEncoded));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        const qsizetype colon = line.indexOf(':');
        // Rejects a line without a colon as well as one with nothing before it.
        if (colon <= 0) {
            out.bad = true;
            return out;
        }
        r.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return out;
}
}  // namespace

// Names match without regard to case and the first match wins. An absent header and an empty one
// both give an empty result; hasHeader tells them apart.
QByteArray HttpRequest::header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

bool HttpRequest::hasHeader(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString HttpRequest::queryValue(const QString& key) const {
    for (const auto& item : query.queryItems(QUrl::FullyDecoded))
        if (item.first.compare(key, Qt::CaseInsensitive) == 0) return item.second;
    return {};
}

bool HttpRequest::hasQuery(const QString& key) const {
    for (const auto& item : query.queryItems(QUrl::FullyDecoded))
        if (item.first.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

HttpResponse HttpResponse::json(const QJsonDocument& doc, int status) {
    return bytes(doc.toJson(QJsonDocument::Compact), "application/json; charset=utf-8", status);
}

// An empty contentType leaves the Content-Type header out altogether.
HttpResponse HttpResponse::bytes(QByteArray body, const QByteArray& contentType, int status) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    if (!contentType.isEmpty()) r.headers.append({"Content-Type", contentType});
    return r;
}

HttpResponse HttpResponse::empty(int status) {
    HttpResponse r;
    r.status = status;
    return r;
}

HttpResponse HttpResponse::error(int status, const QString& message) {
    return json(QJsonDocument(QJsonObject{{"message", message}}), status);
}

HttpResponse HttpResponse::drop() {
    HttpResponse r;
    r.kind = Kind::Drop;
    return r;
}

HttpResponse HttpResponse::hold() {
    HttpResponse r;
    r.kind = Kind::Hold;
    return r;
}

QByteArray reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 409:
            return "Conflict";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        // Unlisted codes get a phrase by range, for example 418 gives "Client Error" and 507 gives
        // "Server Error".
        default:
            return status < 300 ? "OK" : (status < 500 ? "Client Error" : "Server Error");
    }
}

// One accepted connection: reads requests one after the other and answers each
// before it reads the next.
class HttpConnection : public QObject {
public:
    HttpConnection(HttpServer* server, QTcpSocket* socket)
        : QObject(server), _server(server), _socket(socket) {
        // Ownership moves to the connection, so deleting it deletes the socket too.
        _socket->setParent(this);
        connect(_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadable);
        connect(_socket, &QTcpSocket::disconnected, this, &HttpConnection::finish);
        connect(_socket, &QTcpSocket::errorOccurred, this, [this] {
            if (_socket->state() != QAbstractSocket::ConnectedState) finish();
        });
        // Bytes that came in before the signals were connected would not be announced again, so
        // they are picked up here.
        if (_socket->bytesAvailable() > 0) onReadable();
    }

private:
    void onReadable() {
        if (_busy || _closing) return;  // answered first; the rest waits in the socket
        // Peeking works only while the buffer is empty, since otherwise the start of the head has
        // already left the socket.
        if (_buffer.isEmpty() && _server->_upgrade) {
            // Look without taking: an upgrade goes to its taker with the head unread.
            const QByteArray peeked = _socket->peek(_socket->bytesAvailable());
            ParsedHead head = parseHead(peeked);
            // The partial head stays in the socket, and the next readyRead peeks at it again from
            // its start.
            if (!head.complete && !head.bad) return;
            if (head.complete && !head.bad &&
                head.request.header("Upgrade").toLower().contains("websocket")) {
                head.request.listener = _server->_listener;
                // The socket is cut loose before the offer, so the taker gets it without a parent
                // or signals leading here, and deleting this connection cannot destroy it.
                _socket->disconnect(this);
                _socket->setParent(nullptr);
                QTcpSocket* socket = _socket;
                _socket = nullptr;
                if (_server->_upgrade(socket, head.request)) {
                    deleteLater();
                    return;
                }
                // The taker declined, so the connection takes the socket back and serves the
                // request as ordinary HTTP.
                _socket = socket;
                _socket->setParent(this);
                connect(_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadable);
                connect(_socket, &QTcpSocket::disconnected, this, &HttpConnection::finish);
            }
        }
        _buffer.append(_socket->readAll());
        processBuffer();
    }

    void processBuffer() {
        // One read may hold several requests, so the loop goes on until the buffer runs short, an
        // answer is pending or the connection is closing.
        while (!_busy && !_closing) {
            ParsedHead head = parseHead(_buffer);
            if (head.bad) {
                answerAndClose(head.complete ? 400 : 431);
                return;
            }
            if (!head.complete) return;
            // Body length is taken from Content-Length alone, so a body in another transfer coding
            // could not be delimited and is refused with 501.
            const QByteArray te = head.request.header("Transfer-Encoding");
            if (!te.isEmpty() && te.toLower() != "identity") {
                answerAndClose(501);
                return;
            }
            bool ok = true;
            const QByteArray lengthText = head.request.header("Content-Length");
            const qint64 length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
            if (!ok || length < 0) {
                answerAndClose(400);
                return;
            }
            if (length > kMaxBody) {
                answerAndClose(413);
                return;
            }
            // With a 60-byte head and Content-Length 10, this waits for 70 bytes; anything after
            // them stays buffered as the next request. The head is parsed again on the next read.
            if (_buffer.size() < head.headLength + length) return;
            HttpRequest request = std::move(head.request);
            request.listener = _server->_listener;
            request.body = _buffer.mid(head.headLength, length);
            _buffer.remove(0, head.headLength + length);
            const QByteArray connection = request.header("Connection").toLower();
            // HTTP/1.0 closes unless the client asks for keep-alive; later versions stay open
            // unless it asks for close.
            _keepAlive =
                head.http10 ? connection.contains("keep-alive") : !connection.contains("close");
            // Set before the handler's response is processed, because a delayed or held response
            // returns from handle with the request still open.
            _busy = true;
            // The handler runs at once, so a response delay holds back the answer but not the
            // handler's effects.
            handle(_server->_handler(request));
        }
    }

    void handle(HttpResponse response) {
        if (response.delay > platform::Millis(0)) {
            // The client may leave during the delay and the connection be deleted, so the callback
            // goes through a guarded pointer.
            QPointer<HttpConnection> self(this);
            const platform::Millis delay = response.delay;
            // Cleared so that the second pass sends the answer instead of waiting again.
            response.delay = platform::Millis(0);
            platform::Context::current().scheduler().callLater(delay, [self, response] {
                if (self) self->handle(response);
            });
            return;
        }
        switch (response.kind) {
            case HttpResponse::Kind::Drop:
                _closing = true;
                _socket->disconnectFromHost();
                return;
            case HttpResponse::Kind::Truncate:
                _closing = true;
                // The head still announces the full length: a 1000-byte body goes out as 500 bytes
                // under "Content-Length: 1000", so the client can tell that it was cut short.
                write(response, response.body.size() / 2);
                _socket->disconnectFromHost();
                return;
            case HttpResponse::Kind::Hold:
                _closing = true;  // reads nothing more; lives until the client goes
                return;
            case HttpResponse::Kind::Answer:
                break;
        }
        write(response);
        _busy = false;
        if (!_keepAlive) {
            _closing = true;
            _socket->disconnectFromHost();
            return;
        }
        // Input that arrived while busy was left in the socket and its readyRead has passed, so it
        // is fetched here.
        if (_socket->bytesAvailable() > 0) _buffer.append(_socket->readAll());
        if (!_buffer.isEmpty()) processBuffer();
    }

    // Writes the answer; with `cut`, only that many bytes of the body.
    void write(const HttpResponse& response, qsizetype cut = -1) {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                         reasonPhrase(response.status) + "\r\n";
        for (const auto& h : response.headers) out += h.first + ": " + h.second + "\r\n";
        // Answers with 204 or 304 carry no body, so both the body and its length header are left
        // out.
        const bool bodyless = response.status == 204 || response.status == 304;
        if (!bodyless)
            out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        out += _keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
        out += "\r\n";
        if (!bodyless) out += cut < 0 ? response.body : response.body.left(cut);
        _socket->write(out);
    }

    void answerAndClose(int status) {
        // Must come before write, which derives the Connection header from it. The connection
        // closes because the end of a refused request, and so the start of the next, is not known.
        _keepAlive = false;
        _busy = true;
        write(HttpResponse::error(status, QString::fromLatin1(reasonPhrase(status))));
        _closing = true;
        _socket->disconnectFromHost();
    }

    // Both a disconnect and a socket error can lead here, hence the guard. Deletion is deferred
    // because the call comes from a signal of the socket this object owns.
    void finish() {
        if (_finished) return;
        _finished = true;
        deleteLater();
    }

    HttpServer* _server;
    // Null while an upgrade is on offer, and after it has been taken.
    QTcpSocket* _socket;
    QByteArray _buffer;
    bool _busy = false;
    // Once set it is never cleared, and no further request is read.
    bool _closing = false;
    bool _keepAlive = true;
    bool _finished = false;
};

HttpServer::HttpServer(QString listener, Handler handler, QObject* parent)
    : QObject(parent), _listener(std::move(listener)), _handler(std::move(handler)) {}

HttpServer::~HttpServer() = default;

// A null tls gives plain TCP. With port 0 the system picks a free port, which port() reports
// afterwards. On false, errorString() has the reason.
bool HttpServer::listen(const QHostAddress& address, quint16 port, const QSslConfiguration* tls) {
    if (tls) {
        auto* ssl = new QSslServer(this);
        ssl->setSslConfiguration(*tls);
        _server = ssl;
        _tls = true;
    } else {
        _server = new QTcpServer(this);
    }
    connect(_server, &QTcpServer::pendingConnectionAvailable, this, &HttpServer::acceptPending);
    return _server->listen(address, port);
}

quint16 HttpServer::port() const {
    return _server ? _server->serverPort() : 0;
}

QString HttpServer::errorString() const {
    return _server ? _server->errorString() : QString();
}

// One signal may stand for several waiting sockets, so the queue is emptied. Connections are
// children of the server and delete themselves when their socket closes.
void HttpServer::acceptPending() {
    while (QTcpSocket* socket = _server->nextPendingConnection()) new HttpConnection(this, socket);
}

}  // namespace backend

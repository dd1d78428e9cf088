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

struct ParsedHead {
    bool complete = false;
    bool bad = false;
    qsizetype headLength = 0;  // bytes up to and including the blank line
    HttpRequest request;
    bool http10 = false;
};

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
    const QUrl url = QUrl::fromEncoded("http://h" + r.target);
    if (!r.target.startsWith('/') || !url.isValid()) {
        out.bad = true;
        return out;
    }
    r.path = url.path(QUrl::FullyDecoded);
    r.query = QUrlQuery(url.query(QUrl::FullyEncoded));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            out.bad = true;
            return out;
        }
        r.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return out;
}
}  // namespace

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
        default:
            return status < 300 ? "OK" : (status < 500 ? "Client Error" : "Server Error");
    }
}

// One accepted connection: reads requests one after the other and answers each
// before it reads the next.
class HttpConnection : public QObject {
public:
    HttpConnection(HttpServer* server, QTcpSocket* socket)
        : QObject(server), server_(server), socket_(socket) {
        socket_->setParent(this);
        connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::onReadable);
        connect(socket_, &QTcpSocket::disconnected, this, &HttpConnection::finish);
        connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
            if (socket_->state() != QAbstractSocket::ConnectedState) finish();
        });
        if (socket_->bytesAvailable() > 0) onReadable();
    }

private:
    void onReadable() {
        if (busy_ || closing_) return;  // answered first; the rest waits in the socket
        if (buffer_.isEmpty() && server_->upgrade_) {
            // Look without taking: an upgrade goes to its taker with the head unread.
            const QByteArray peeked = socket_->peek(socket_->bytesAvailable());
            ParsedHead head = parseHead(peeked);
            if (!head.complete && !head.bad) return;
            if (head.complete && !head.bad &&
                head.request.header("Upgrade").toLower().contains("websocket")) {
                head.request.listener = server_->listener_;
                socket_->disconnect(this);
                socket_->setParent(nullptr);
                QTcpSocket* socket = socket_;
                socket_ = nullptr;
                if (server_->upgrade_(socket, head.request)) {
                    deleteLater();
                    return;
                }
                socket_ = socket;
                socket_->setParent(this);
                connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::onReadable);
                connect(socket_, &QTcpSocket::disconnected, this, &HttpConnection::finish);
            }
        }
        buffer_.append(socket_->readAll());
        processBuffer();
    }

    void processBuffer() {
        while (!busy_ && !closing_) {
            ParsedHead head = parseHead(buffer_);
            if (head.bad) {
                answerAndClose(head.complete ? 400 : 431);
                return;
            }
            if (!head.complete) return;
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
            if (buffer_.size() < head.headLength + length) return;
            HttpRequest request = std::move(head.request);
            request.listener = server_->listener_;
            request.body = buffer_.mid(head.headLength, length);
            buffer_.remove(0, head.headLength + length);
            const QByteArray connection = request.header("Connection").toLower();
            keepAlive_ =
                head.http10 ? connection.contains("keep-alive") : !connection.contains("close");
            busy_ = true;
            handle(server_->handler_(request));
        }
    }

    void handle(HttpResponse response) {
        if (response.delayMs > 0) {
            QPointer<HttpConnection> self(this);
            const double delay = response.delayMs;
            response.delayMs = 0;
            platform::Context::current().scheduler().callLater(delay, [self, response] {
                if (self) self->handle(response);
            });
            return;
        }
        switch (response.kind) {
            case HttpResponse::Kind::Drop:
                closing_ = true;
                socket_->disconnectFromHost();
                return;
            case HttpResponse::Kind::Truncate:
                closing_ = true;
                write(response, response.body.size() / 2);
                socket_->disconnectFromHost();
                return;
            case HttpResponse::Kind::Hold:
                closing_ = true;  // reads nothing more; lives until the client goes
                return;
            case HttpResponse::Kind::Answer:
                break;
        }
        write(response);
        busy_ = false;
        if (!keepAlive_) {
            closing_ = true;
            socket_->disconnectFromHost();
            return;
        }
        if (socket_->bytesAvailable() > 0) buffer_.append(socket_->readAll());
        if (!buffer_.isEmpty()) processBuffer();
    }

    // Writes the answer; with `cut`, only that many bytes of the body.
    void write(const HttpResponse& response, qsizetype cut = -1) {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                         reasonPhrase(response.status) + "\r\n";
        for (const auto& h : response.headers) out += h.first + ": " + h.second + "\r\n";
        const bool bodyless = response.status == 204 || response.status == 304;
        if (!bodyless)
            out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        out += keepAlive_ ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
        out += "\r\n";
        if (!bodyless) out += cut < 0 ? response.body : response.body.left(cut);
        socket_->write(out);
    }

    void answerAndClose(int status) {
        keepAlive_ = false;
        busy_ = true;
        write(HttpResponse::error(status, QString::fromLatin1(reasonPhrase(status))));
        closing_ = true;
        socket_->disconnectFromHost();
    }

    void finish() {
        if (finished_) return;
        finished_ = true;
        deleteLater();
    }

    HttpServer* server_;
    QTcpSocket* socket_;
    QByteArray buffer_;
    bool busy_ = false;
    bool closing_ = false;
    bool keepAlive_ = true;
    bool finished_ = false;
};

HttpServer::HttpServer(QString listener, Handler handler, QObject* parent)
    : QObject(parent), listener_(std::move(listener)), handler_(std::move(handler)) {}

HttpServer::~HttpServer() = default;

bool HttpServer::listen(const QHostAddress& address, quint16 port, const QSslConfiguration* tls) {
    if (tls) {
        auto* ssl = new QSslServer(this);
        ssl->setSslConfiguration(*tls);
        server_ = ssl;
        tls_ = true;
    } else {
        server_ = new QTcpServer(this);
    }
    connect(server_, &QTcpServer::pendingConnectionAvailable, this, &HttpServer::acceptPending);
    return server_->listen(address, port);
}

quint16 HttpServer::port() const {
    return server_ ? server_->serverPort() : 0;
}

QString HttpServer::errorString() const {
    return server_ ? server_->errorString() : QString();
}

void HttpServer::acceptPending() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) new HttpConnection(this, socket);
}

}  // namespace backend

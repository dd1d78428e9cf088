#pragma once

#include "platform/runtime/Millis.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

namespace platform {
class Scope;
}

namespace platform::net {

// One request or response header: name and value, as sent or received.
using HttpHeader = QPair<QString, QString>;
using HttpHeaderList = QList<HttpHeader>;

// What one exchange sends. Headers go out in list order; a name that stands
// twice in the list is sent once, with its last value.
struct HttpRequest {
    QString method = QStringLiteral("GET");
    QString url;
    // Sent as "Content-Type" whenever it is set, with a body or without.
    QString contentType;
    HttpHeaderList headers;
    // Empty: the transport's own.
    QString userAgent;
    QByteArray body;
    // No data for this long ends the transfer as a failure; 0: no limit.
    Millis idleTimeout{0};
    // Neither the request nor its answer goes through a cache.
    bool noCache = false;
};

// The three ends an exchange reports, each on the event thread through the
// Scheduler: the status and headers first, then either the whole body or a
// failure of the transfer (never both, never after close()).
struct HttpHandlers {
    std::function<void(int status, const HttpHeaderList& headers)> onStatus;
    std::function<void(const QByteArray& body)> onComplete;
    std::function<void(const QString& error)> onFailure;
};

// One running exchange. Destroying it closes it.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;
    // Aborts the transfer; no handler is called afterwards.
    virtual void close() = 0;
    // Started and not yet completed, failed or closed.
    virtual bool running() const = 0;
};

// The HTTP port of a run, held by the Context (set through platform::PortSet).
class HttpPort {
public:
    virtual ~HttpPort() = default;
    virtual std::unique_ptr<HttpExchange> start(const HttpRequest& request,
                                                HttpHandlers handlers) = 0;
    // The same, tied to an owner's scope: the exchange is closed when the scope
    // goes, and no handler runs afterwards. Letting go of it closes it too.
    std::shared_ptr<HttpExchange> start(Scope& scope, const HttpRequest& request,
                                        HttpHandlers handlers);
};

// Case-insensitive lookup in a header list; the last value wins.
QString headerValue(const HttpHeaderList& headers, const QString& name);
bool hasHeader(const HttpHeaderList& headers, const QString& name);
// The list with each name once, at its first place, with its last value.
HttpHeaderList uniqueHeaders(const HttpHeaderList& headers);

}  // namespace platform::net

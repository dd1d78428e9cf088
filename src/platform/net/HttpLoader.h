#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpExchange.h"

#include <QVariant>

#include <memory>

namespace platform::net {

// The status notice of an exchange, before its body.
class HttpStatusEvent : public Event {
public:
    HttpStatusEvent(const QString& type, int status, HttpHeaderList headers)
        : Event(type), status(status), headers(std::move(headers)) {}
    std::unique_ptr<Event> clone() const override {
        return std::make_unique<HttpStatusEvent>(*this);
    }
    int status;
    HttpHeaderList headers;
};

// A failed transfer.
class HttpErrorEvent : public Event {
public:
    HttpErrorEvent(const QString& type, QString text) : Event(type), text(std::move(text)) {}
    std::unique_ptr<Event> clone() const override {
        return std::make_unique<HttpErrorEvent>(*this);
    }
    QString text;
};

// An HTTP exchange object over the Context's HttpPort: load() starts one
// exchange, which dispatches HTTP_RESPONSE_STATUS, then COMPLETE with the
// body in data(), or IO_ERROR when the transfer fails. close() aborts with no
// notice. One exchange runs at a time.
class HttpLoader : public EventDispatcher {
public:
    static inline const QString HTTP_RESPONSE_STATUS = QStringLiteral("httpResponseStatus");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString IO_ERROR = QStringLiteral("ioError");

    HttpLoader();
    ~HttpLoader() override;

    // Starts the request; a running exchange is aborted first, silently.
    virtual void load(const HttpRequest& request);
    virtual void close();
    bool loading() const { return _exchange && _exchange->running(); }

    // The body of the last answer as text until a reader replaces it.
    QVariant data;
    // The body of the last answer as received.
    QByteArray bytes;

protected:
    // Off: `data` is left empty on completion instead of taking the body as
    // text, for a client that reads its large bodies from `bytes` itself (the
    // text would be a second copy of them, made for nothing).
    void setBodyAsText(bool on) { _bodyAsText = on; }

private:
    std::unique_ptr<HttpExchange> _exchange;
    bool _bodyAsText = true;
    // Bumped per exchange, so a notice of an abandoned one is dropped.
    std::uint64_t _generation = 0;
};

}  // namespace platform::net

/*
 * Runs one HTTP request at a time and turns its handlers into events. Each load() or close()
 * raises a generation number, so late notices of an earlier request are dropped.
 */
#include "platform/net/HttpLoader.h"

#include "platform/runtime/Context.h"

namespace platform::net {

HttpLoader::HttpLoader() = default;

HttpLoader::~HttpLoader() {
    if (_exchange) _exchange->close();
}

void HttpLoader::load(const HttpRequest& request) {
    if (_exchange) _exchange->close();
    const std::uint64_t generation = ++_generation;
    auto alive = aliveToken();
    auto current = [this, alive, generation] {
        // Liveness is tested first, since _generation can't be read through a destroyed loader. If
        // a new load raises the number from 4 to 5, handlers holding 4 stay silent.
        return !alive.expired() && generation == _generation;
    };
    HttpHandlers handlers;
    handlers.onStatus = [this, current](int status, const HttpHeaderList& headers) {
        if (!current()) return;
        HttpStatusEvent e(HTTP_RESPONSE_STATUS, status, headers);
        dispatchEvent(e);
    };
    handlers.onComplete = [this, current](const QByteArray& body) {
        if (!current()) return;
        bytes = body;
        // Filled before COMPLETE, so listeners can read it; without text mode it is an invalid
        // QVariant.
        data = _bodyAsText ? QVariant(QString::fromUtf8(body)) : QVariant();
        dispatchEvent(COMPLETE);
    };
    handlers.onFailure = [this, current](const QString& error) {
        if (!current()) return;
        HttpErrorEvent e(IO_ERROR, error);
        dispatchEvent(e);
    };
    _exchange = Context::current().port<HttpPort>().start(request, std::move(handlers));
}

void HttpLoader::close() {
    ++_generation;
    if (_exchange) _exchange->close();
}

}  // namespace platform::net

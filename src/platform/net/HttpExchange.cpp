/*
 * Ties an exchange to the life of a scope, and searches or merges header lists without regard to
 * the case of names.
 */
#include "platform/net/HttpExchange.h"

#include "platform/runtime/Scope.h"

namespace platform::net {

std::shared_ptr<HttpExchange> HttpPort::start(Scope& scope, const HttpRequest& request,
                                              HttpHandlers handlers) {
    if (handlers.onStatus) handlers.onStatus = scope.guard(std::move(handlers.onStatus));
    if (handlers.onComplete) handlers.onComplete = scope.guard(std::move(handlers.onComplete));
    if (handlers.onFailure) handlers.onFailure = scope.guard(std::move(handlers.onFailure));
    std::shared_ptr<HttpExchange> exchange = start(request, std::move(handlers));
    // A weak reference keeps the scope from owning the exchange: when the caller drops the last
    // shared one, it is destroyed and thereby closed.
    std::weak_ptr<HttpExchange> weak = exchange;
    scope.tie(
        [weak] {
            if (auto held = weak.lock()) held->close();
        },
        [weak] {
            auto held = weak.lock();
            return !held || !held->running();
        });
    return exchange;
}

QString headerValue(const HttpHeaderList& headers, const QString& name) {
    QString value;
    // No early exit, so a later match overwrites an earlier one. A missing name gives an empty
    // string; hasHeader() tells that from an empty value.
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) value = h.second;
    return value;
}

bool hasHeader(const HttpHeaderList& headers, const QString& name) {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

HttpHeaderList uniqueHeaders(const HttpHeaderList& headers) {
    HttpHeaderList out;
    for (const auto& h : headers) {
        bool replaced = false;
        for (auto& o : out) {
            if (o.first.compare(h.first, Qt::CaseInsensitive) == 0) {
                // Only the value changes, while place and spelling stay those of the first: A=1,
                // B=2, a=3 gives A=3, B=2.
                o.second = h.second;
                replaced = true;
                break;
            }
        }
        if (!replaced) out.append(h);
    }
    return out;
}

}  // namespace platform::net

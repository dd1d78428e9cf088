#include "platform/net/HttpExchange.h"

namespace platform::net {

QString headerValue(const HttpHeaderList& headers, const QString& name) {
    QString value;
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

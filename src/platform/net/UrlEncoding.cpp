/*
 * Decodes percent-escapes strictly, copying plain characters and turning each run of escapes into
 * bytes that must form valid UTF-8.
 */
#include "platform/net/UrlEncoding.h"

#include <QByteArray>
#include <QStringDecoder>

namespace platform::net {

namespace {
int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<QString> decodeComponent(const QString& value) {
    QString out;
    out.reserve(value.size());
    qsizetype i = 0;
    while (i < value.size()) {
        if (value[i] != u'%') {
            out += value[i++];
            continue;
        }
        // A run of escapes is one piece of UTF-8.
        QByteArray bytes;
        while (i < value.size() && value[i] == u'%') {
            // Two characters must follow the "%": "%4" at the end is refused.
            if (i + 2 >= value.size()) return std::nullopt;
            const int high = hexValue(value[i + 1]), low = hexValue(value[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%C3%A9" gives 12 * 16 + 3 = 195 and 10 * 16 + 9 = 169, together the UTF-8 for "é".
            bytes += char(high * 16 + low);
            i += 3;
        }
        // Stateless makes a cut-off sequence an error instead of holding it back for more input.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError()) return std::nullopt;
        out += text;
    }
    return out;
}

}  // namespace platform::net

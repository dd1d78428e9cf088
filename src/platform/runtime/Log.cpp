#include "platform/runtime/Log.h"

#include "platform/runtime/Context.h"

#include <cstdio>

namespace platform {

void debugLine(const QString& line) {
    if (Context::hasCurrent()) {
        Context::current().appendLog(line);
    } else {
        QByteArray bytes = line.toUtf8();
        std::fprintf(stderr, "%s\n", bytes.constData());
    }
}

QString printable(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u != 0x7F && !(u >= 0x80 && u <= 0x9F)) {
            out += c;
            continue;
        }
        switch (u) {
            case u'\0':
                out += QStringLiteral("\\0");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            default:
                out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

}  // namespace platform

#include "platform/runtime/Log.h"

#include "platform/runtime/Context.h"

#include <cstdio>

using namespace Qt::StringLiterals;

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
                out += u"\\0"_s;
                break;
            case u'\n':
                out += u"\\n"_s;
                break;
            case u'\r':
                out += u"\\r"_s;
                break;
            case u'\t':
                out += u"\\t"_s;
                break;
            default:
                out += u"\\x%1"_s.arg(int(u), 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

}  // namespace platform

/*
 * Sorts debug lines into Qt logging categories by the folder of the calling file, and writes them
 * to the current Context's log and to stderr. The short debugLine() finds the area with logArea()
 * and passes it to the other overload, which decides about stderr. applyLogRules() changes which
 * areas are enabled and reports bad rules through debugLine() itself.
 */
#include "platform/runtime/Log.h"

#include "platform/runtime/Context.h"

#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(outside, "dorv")
Q_LOGGING_CATEGORY(platformArea, "dorv.platform")
Q_LOGGING_CATEGORY(netArea, "dorv.platform.net")
Q_LOGGING_CATEGORY(coreArea, "dorv.core")
Q_LOGGING_CATEGORY(dataArea, "dorv.data")
Q_LOGGING_CATEGORY(apiArea, "dorv.data.api")
Q_LOGGING_CATEGORY(hubArea, "dorv.hub")
// Off by default: the hub client's own connection log is quiet unless asked for.
Q_LOGGING_CATEGORY(connectionArea, "dorv.hub.connection", QtInfoMsg)
Q_LOGGING_CATEGORY(viewsArea, "dorv.views")
Q_LOGGING_CATEGORY(gamesArea, "dorv.games")
Q_LOGGING_CATEGORY(shellArea, "dorv.shell")

struct Folder {
    std::string_view path;
    // Q_LOGGING_CATEGORY defines a function, so the table holds function pointers and can be
    // constexpr.
    const QLoggingCategory& (*area)();
};
// Inner folders before the layer that holds them.
constexpr Folder FOLDERS[] = {
    {"platform/net/", netArea}, {"platform/", platformArea}, {"core/", coreArea},
    {"data/api/", apiArea},     {"data/", dataArea},         {"hub/", hubArea},
    {"views/", viewsArea},      {"games/", gamesArea},       {"shell/", shellArea},
};
}  // namespace

namespace platform {

// Reduces the path to the part below src and takes the first folder that matches. The last "/src/"
// counts, so a checkout below another src folder works: "/usr/src/kiosk/src/hub/A.cpp" becomes
// "hub/A.cpp" and gives hubArea.
const QLoggingCategory& logArea(std::string_view fileName) {
    // The path as the compiler saw it: absolute, or relative to the build folder.
    const size_t slash = fileName.rfind("/src/");
    const size_t at = slash != std::string_view::npos ? slash + 5
                      : fileName.starts_with("src/")  ? 4
                                                      : std::string_view::npos;
    if (at == std::string_view::npos) return outside();
    const std::string_view inSrc = fileName.substr(at);
    for (const Folder& f : FOLDERS)
        if (inSrc.starts_with(f.path)) return f.area();
    return outside();
}

const QLoggingCategory& hubConnectionArea() {
    return connectionArea();
}

// Gathers the accepted rules and sets them in one call, since setFilterRules replaces the rules of
// an earlier call. If no rule is accepted, those already set stay in force.
void applyLogRules(const QString& rules) {
    QStringList kept;
    const QStringList parts =
        QString(rules).replace(QLatin1Char(';'), QLatin1Char('\n')).split(QLatin1Char('\n'));
    for (const QString& part : parts) {
        const QString rule = part.trimmed();
        if (rule.isEmpty()) continue;
        const qsizetype equals = rule.indexOf(QLatin1Char('='));
        const QString value = rule.mid(equals + 1).trimmed();
        // Without '=' the index is -1, and with an empty name it is 0; both fail here. The value
        // must be lower case, but spaces around it are allowed.
        if (equals > 0 && (value == u"true" || value == u"false"))
            kept << rule;
        else
            debugLine(u"*** logging rule not understood, left out: "_s + printable(rule));
    }
    if (!kept.isEmpty()) QLoggingCategory::setFilterRules(kept.join(QLatin1Char('\n')));
}

void debugLine(const QString& line, const char* callerFile) {
    debugLine(logArea(callerFile), line);
}

// With a current Context the line is handed over even when the area is off, and only the flag for
// stderr differs. Without one, a line of a disabled area is dropped.
void debugLine(const QLoggingCategory& area, const QString& line) {
    const bool toStderr = area.isDebugEnabled();
    if (Context::hasCurrent()) {
        Context::current().appendLog(line, toStderr);
    } else if (toStderr) {
        QByteArray bytes = line.toUtf8();
        std::fprintf(stderr, "%s\n", bytes.constData());
    }
}

QString printable(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Lets through all but the ranges 0x00-0x1F and 0x7F-0x9F. Surrogates lie above them, so
        // characters made of two units stay whole.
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
                // Two hex digits, padded with zero: 0x1B becomes \x1b.
                out += u"\\x%1"_s.arg(int(u), 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

}  // namespace platform

/*
 * Keeps the settings of a run in one constant table and turns a setting's text into the type its
 * accessor returns. An accessor looks up its row by name, takes the text from the current Context
 * or from the row's default, and hands it on as text, as a permission or as a number. Numbers and
 * the day code pass through reads() first, and a text that fails there gives way to the default.
 * Only the table is kept between calls, so an accessor asks the Context anew each time.
 */
#include "platform/runtime/Settings.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

using Kind = Settings::Kind;

// The accessors pass names written out in this file, so a miss means that the table and an
// accessor disagree. Throwing spares the callers a null check.
const Settings::Row& row(const char* name) {
    const Settings::Row* found = Settings::find(QLatin1String(name));
    if (!found) throw std::logic_error(std::string("no setting ") + name);
    return *found;
}

QString textOf(const char* name) {
    return Settings::text(row(name));
}

// Case and outer spaces do not matter: " Refused " gives Refused. An empty text and an unknown
// word both end as Granted, the unknown one with a debug line.
Permission permission(const char* name) {
    const Settings::Row& r = row(name);
    const QString value = Settings::text(r).trimmed().toLower();
    if (value.isEmpty() || value == u"granted") return Permission::Granted;
    if (value == u"refused") return Permission::Refused;
    if (value == u"undecided") return Permission::Undecided;
    debugLine(u"io: unknown %1 \"%2\", taken as granted"_s.arg(r.name, value));
    return Permission::Granted;
}

}  // namespace

// Built on the first call and kept until the process ends, so pointers and references to rows stay
// valid. A default must itself read as its row's kind: readable() hands it out unchecked, and a
// Count row with the default "many" would come out as 0.
const std::vector<Settings::Row>& Settings::table() {
    static const std::vector<Row> rows{
        {"applicationId", "dorv.kiosk", Kind::Text,
         "the app's id; names its folder in the documents folder"},
        {"staticBase", "https://www.korvels.example/static/", Kind::Text,
         "static-content base (documents, content modules, intro media)"},
        {"mediaBase", "https://media.korvels.example/", Kind::Text, "media image service address"},
        {"prodServer", "https://api.korvels.example", Kind::Text, "main server, production"},
        {"devServer", "https://dev-api.korvels.example", Kind::Text, "main server, development"},
        {"prodServerApi1", "https://service.korvels.example", Kind::Text,
         "second server (service calls), production"},
        {"devServerApi1", "https://dev-service.korvels.example", Kind::Text,
         "second server (service calls), development"},
        {"socketHub", "RuzedazOzi", Kind::Text, "hub name"},
        {"probeUrl", "https://www.korvels.example/", Kind::Text,
         "the page the connectivity probe requests"},
        {"systemPageUrl", "https://www.korvels.example/system", Kind::Text,
         "the chain's system page, opened in the device browser"},
        {"caBundle", "", Kind::Text, "PEM file of extra trusted CAs for HTTPS and WSS", "(none)"},
        {"documentsDir", "", Kind::Folder, "documents folder", "(the platform's documents folder)"},
        {"storageDir", "", Kind::Folder, "app storage folder", "(the platform's app data folder)"},
        {"filePermission", "granted", Kind::Permission,
         "the file-access permission at start on desktop: granted, refused or undecided"},
        {"filePermissionAnswer", "granted", Kind::Permission,
         "the answer to a permission request while undecided: granted or refused"},
        {"accessCode", "LRLM", Kind::Text, "zone letters (L, R, M) of the hidden set-up gesture"},
        {"contentModuleKey", "", Kind::Text,
         "Base64 of the Ed25519 public key whose signature a content module must carry; without "
         "it no module runs (scripts/demo passes the stand-in's development key, "
         "tools/backend/module-key.pub)",
         "(none)"},
        // Agreed with the back-end; the README shows no value.
        {"dayCodeLetters", "KQRZBVT", Kind::DayLetters,
         "the seven letters of the \"X-Dorv\" day code, Sunday first; agreed with the back-end, "
         "never logged",
         "(built in)"},
        {"dayCodeMultiplier", "7919", Kind::DayMultiplier,
         "the day code's multiplier of yymmdd; agreed with the back-end, never logged",
         "(built in)"},
        {"assetDownloads", "6", Kind::Count,
         "how many picture downloads of the image cache run at once"},
        {"doubleClickInterval", "500", Kind::Milliseconds,
         "milliseconds within which a second tap is a double click"},
        {"hubReconnectWindowMs", "300000", Kind::Milliseconds,
         "how long the hub client keeps trying to reconnect before it gives up"},
        {"libraryPath", ":/library", Kind::Text,
         "folder of the drawn symbols (the compiled-in library by default)"},
        {"logRules", "", Kind::Text,
         "Qt logging rules that switch the logging areas at start, separated by semicolons, "
         "e.g. dorv.hub.connection.debug=true (see Logging by area); QT_LOGGING_RULES "
         "overrides them",
         "(none)"},
    };
    return rows;
}

// The comparison is exact, so "ProbeUrl" does not find probeUrl. The pointer leads into the static
// table; the caller does not own it.
const Settings::Row* Settings::find(const QString& name) {
    const auto& rows = table();
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](const Row& r) { return name == QLatin1String(r.name); });
    return it == rows.end() ? nullptr : &*it;
}

QStringList Settings::names() {
    QStringList out;
    for (const Row& r : table()) out << QLatin1String(r.name);
    return out;
}

// Gives the raw text, not checked against the row's kind. Accessors that need a valid value go
// through permission() or readable() instead of using this directly.
QString Settings::text(const Row& row) {
    const QString fallback = QString::fromUtf8(row.defaultValue);
    // Tested before Context::current() is reached, so that settings can be read while there is no
    // current Context; they then have their defaults.
    if (!Context::hasCurrent()) return fallback;
    return Context::current().setting(QLatin1String(row.name), fallback);
}

QString Settings::applicationId() {
    return textOf("applicationId");
}
QString Settings::staticBase() {
    return textOf("staticBase");
}
QString Settings::mediaBase() {
    return textOf("mediaBase");
}
QString Settings::prodServer() {
    return textOf("prodServer");
}
QString Settings::devServer() {
    return textOf("devServer");
}
QString Settings::prodServerApi1() {
    return textOf("prodServerApi1");
}
QString Settings::devServerApi1() {
    return textOf("devServerApi1");
}
QString Settings::socketHub() {
    return textOf("socketHub");
}
QString Settings::probeUrl() {
    return textOf("probeUrl");
}
QString Settings::systemPageUrl() {
    return textOf("systemPageUrl");
}
QString Settings::caBundle() {
    return textOf("caBundle");
}
// Only an empty text selects the platform's folder; a given path is returned as written and is
// neither checked nor created here. Qt can answer with an empty string when it cannot determine
// the location, so the result may still be empty.
QString Settings::documentsDir() {
    const QString dir = textOf("documentsDir");
    return dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         : dir;
}
// Qt builds this location from the application and organization names, so with an empty setting
// the folder depends on those names being set before the call.
QString Settings::storageDir() {
    const QString dir = textOf("storageDir");
    return dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dir;
}
Permission Settings::filePermission() {
    return permission("filePermission");
}
Permission Settings::filePermissionAnswer() {
    return permission("filePermissionAnswer");
}
QString Settings::accessCode() {
    return textOf("accessCode");
}
QString Settings::contentModuleKey() {
    return textOf("contentModuleKey");
}
QString Settings::libraryPath() {
    return textOf("libraryPath");
}
QString Settings::logRules() {
    return textOf("logRules");
}

// Only answers whether the text would convert; the accessors convert it again themselves.
bool Settings::reads(const Row& row, const QString& value) {
    bool ok = false;
    switch (row.kind) {
        case Kind::Text:
        case Kind::Folder:
            return true;
        case Kind::Permission: {
            const QString v = value.trimmed().toLower();
            return v == u"granted" || v == u"refused" || v == u"undecided";
        }
        case Kind::Count:
            // An unreadable text converts to 0 and fails like a real 0, so the smallest text
            // accepted is "1".
            return value.toInt(&ok) > 0 && ok;
        case Kind::Milliseconds:
            // Here 0 is a valid value, and "abc" also converts to 0, so it is `ok` that tells the
            // two apart. It is read after the conversion has set it, since && works from left to
            // right.
            return value.toDouble(&ok) >= 0 && ok;
        case Kind::DayLetters:
            // Tests the length alone: a space typed before seven letters makes eight, and the
            // default is used.
            return value.size() == 7;
        case Kind::DayMultiplier: {
            // With both limits kept, the product stays below 10^18, while 64 unsigned bits reach
            // about 1.8 * 10^19.
            const std::uint64_t m = value.toULongLong(&ok);
            // yymmdd is below 10^6, so a multiplier below 10^12 cannot overflow.
            return ok && m > 0 && m < 1000000000000ULL;
        }
    }
    // Every present kind returns above. A kind added without a case would land here, and its
    // settings would stay at their defaults.
    return false;
}

namespace {
// The run's text of a setting when it reads as its kind, else its default. An
// empty text is a setting left unset; another one that does not read is named
// in a debug line when `complain` is given.
QString readable(const Settings::Row& r, const char* complaint = nullptr) {
    const QString value = Settings::text(r);
    if (Settings::reads(r, value)) return value;
    // The complaint is a fixed text without the rejected value, which keeps the day code out of
    // the log.
    if (complaint && !value.isEmpty()) debugLine(QString::fromUtf8(complaint));
    return QString::fromUtf8(r.defaultValue);
}
}  // namespace

QString Settings::dayCodeLetters() {
    return readable(row("dayCodeLetters"), "*** dayCodeLetters is not seven letters; default used");
}

// No `ok` flag is needed in this conversion: the text has either passed reads() or is the row's
// default.
std::uint64_t Settings::dayCodeMultiplier() {
    return readable(row("dayCodeMultiplier"), "*** dayCodeMultiplier is unusable; default used")
        .toULongLong();
}

// At least 1: "0", "-2" and "six" all give the default of 6, without a debug line.
int Settings::assetDownloads() {
    return readable(row("assetDownloads")).toInt();
}

Millis Settings::doubleClickInterval() {
    return Millis(readable(row("doubleClickInterval")).toDouble());
}

// The default of 300000 is five minutes. A window of "0" is accepted as it stands, a negative one
// is not.
Millis Settings::hubReconnectWindow() {
    return Millis(readable(row("hubReconnectWindowMs")).toDouble());
}

}  // namespace platform

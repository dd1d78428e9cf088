/*
 * Decides from two "lastUpdate" values whether the intro media are fetched again, then has the
 * folder shown. answered() compares the fetched configuration with the stored copy and either
 * shows at once or goes through download(), whose list the owner works off before calling
 * downloadsDone(). _answer carries the configuration across that gap. It is stored in
 * downloadsDone(), so the copy's time moves on after the downloads and not before.
 */
#include "views/entry/IntroSync.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "platform/net/UrlEncoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

using platform::io::Root;

namespace {
QString jsonText(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
}  // namespace

IntroSync::IntroSync(platform::io::FileSystem& files, Hooks hooks)
    : _files(files), _hooks(std::move(hooks)) {}

void IntroSync::fetchFailed() {
    Log::log(u"ERROR fetching update time json"_s);
    _hooks.showFolder();
}

std::optional<double> IntroSync::lastUpdate(const QJsonObject& config) {
    const QJsonValue v = config.value(u"lastUpdate"_s);
    if (!v.isDouble()) return std::nullopt;
    return v.toDouble();
}

void IntroSync::answered(const QJsonObject& config) {
    _answer = config;
    const QString copyPath = ConfigManager::PATH_INTRO_CONFIG_FILE();
    // The time 0 written here stands until downloadsDone() replaces it. If the program ends before
    // that, the next answer with a time above 0 counts as newer, empties the folder and fetches
    // again.
    if (!_files.exists(Root::Documents, copyPath)) {
        const QString first = u"{\"lastUpdate\":0}"_s;
        Log::log(u"write timestamp "_s + first);
        if (!_files.writeText(Root::Documents, copyPath, first))
            Log::log(u"ERROR writing timestamp"_s);
        download();
        return;
    }
    const std::optional<QByteArray> bytes = _files.read(Root::Documents, copyPath);
    QJsonParseError error{};
    const QJsonDocument copy = bytes ? QJsonDocument::fromJson(*bytes, &error) : QJsonDocument();
    const std::optional<double> stored = lastUpdate(copy.object());
    // A copy without a readable time would block every later update, so it
    // counts as one that does not parse.
    if (!bytes || error.error != QJsonParseError::NoError || !copy.isObject() || !stored) {
        Log::log(u"ERROR json "_s + copyPath + u"could not be parsed"_s);
        download();
        return;
    }
    const std::optional<double> fetched = lastUpdate(config);
    // With 5 stored, a fetched 6 empties the folder and downloads; a fetched 5 or 4, or a time
    // that is no number, shows the folder as it is.
    if (fetched && *fetched > *stored) {
        emptyFolder();
        download();
        return;
    }
    _hooks.showFolder();
}

bool IntroSync::isSafeName(const QJsonValue& entry) {
    if (platform::io::isPlainFileName(entry.toString())) return true;
    // The entry is wrapped in an array because a QJsonDocument takes only an object or an array at
    // its top level.
    Log::log(u"intro medium skipped, not a plain file name: "_s +
             QString::fromUtf8(QJsonDocument(QJsonArray{entry}).toJson(QJsonDocument::Compact)));
    return false;
}

void IntroSync::download() {
    if (!_answer.value(u"images"_s).isArray()) {
        _hooks.showFolder();
        return;
    }
    QVector<Download> list;
    const QJsonArray images = _answer.value(u"images"_s).toArray();
    const QString base = ConfigManager::URL_INTRO_IMAGES();
    // The id is the place in the configured array, not in the list: when the middle one of three
    // entries is left out, the ids are "0" and "2".
    for (int i = 0; i < images.size(); ++i) {
        if (!isSafeName(images.at(i))) continue;
        const QString name = images.at(i).toString();
        list.append({QString::number(i), base + platform::net::encodeComponent(name), name});
    }
    // Must be set before the hook: the downloads can end inside that call, and downloadsDone()
    // does nothing while the flag is off.
    _downloading = true;
    _hooks.download(list);
    // After the cache's start, which ends at once when every file is there.
    Log::log(jsonText(_answer));
}

void IntroSync::downloadsDone() {
    if (!_downloading) return;
    _downloading = false;
    if (!_files.writeText(Root::Documents, ConfigManager::PATH_INTRO_CONFIG_FILE(),
                          jsonText(_answer)))
        Log::log(u"ERROR writing timestamp"_s);
    _hooks.showFolder();
}

void IntroSync::emptyFolder() {
    const QString folder = ConfigManager::PATH_INTRO_DIRECTORY;
    _files.mkdir(Root::Storage, folder);
    // A file that cannot be deleted is logged and the loop goes on, so one locked file does not
    // hold up the update.
    for (const QString& name : _files.list(Root::Storage, folder))
        if (!_files.remove(Root::Storage, folder + name))
            Log::log(u"ERROR deleting file\n"_s + u"cannot delete "_s + folder + name);
}

}  // namespace views

/*
 * Holds the path checks and shared helpers that file system implementations build on. Paths are
 * judged by their text alone, without looking at the disk.
 */
#include "platform/io/FileSystem.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"

using namespace Qt::StringLiterals;

namespace platform::io {

namespace {

bool startsWithDrive(const QString& s) {
    return s.size() >= 2 && s[1] == QLatin1Char(':') && s[0].isLetter();
}

}  // namespace

// Refuses rather than repairs: "a//b/" becomes "a/b", but "a/../b" gives none, although it would
// stay inside.
std::optional<QString> confinedPath(const QString& path) {
    if (path.startsWith(QLatin1Char('/')) || startsWithDrive(path)) return std::nullopt;
    if (path.contains(QLatin1Char('\\')) || path.contains(QChar(0))) return std::nullopt;
    QStringList kept;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == "."_L1 || part == ".."_L1) return std::nullopt;
        kept << part;
    }
    return kept.join(QLatin1Char('/'));
}

// The slash test is needed because "a/b" passes confinedPath unchanged.
bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) return false;
    auto path = confinedPath(name);
    return path && *path == name;
}

// Clearing the scope drops answers still due here, which would otherwise overwrite the permission
// just copied.
FileSystem& FileSystem::operator=(const FileSystem& other) {
    _scope.clear();
    _permission = other._permission;
    return *this;
}

std::optional<QString> FileSystem::readText(Root root, const QString& path) const {
    auto bytes = read(root, path);
    if (!bytes) return std::nullopt;
    return QString::fromUtf8(*bytes);
}

std::optional<QString> FileSystem::checked(const QString& path) {
    auto p = confinedPath(path);
    if (!p) {
        debugLine(u"io: path refused, it would leave its folder: "_s + printable(path));
    }
    return p;
}

void FileSystem::requestPermission(Scope& scope, std::function<void(Permission)> done) {
    requestPermission(scope.guard(std::move(done)));
}

// The deferred call uses this object, so it is tied to its scope. The permission is stored before
// done runs, so done can already read it.
void FileSystem::answerLater(Permission answer, std::function<void(Permission)> done) {
    Context::current().scheduler().defer(_scope, [this, answer, done = std::move(done)] {
        _permission = answer;
        if (done) done(_permission);
    });
}

}  // namespace platform::io

#include "platform/io/QtFileSystem.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform::io {

QtFileSystem::QtFileSystem(QString documentsDir, QString storageDir, Permission start,
                           Permission answer)
    : _documentsDir(QDir::cleanPath(documentsDir)),
      _storageDir(QDir::cleanPath(storageDir)),
      _answer(answer) {
    _permission = start;
}

std::shared_ptr<QtFileSystem> QtFileSystem::fromSettings() {
    const Permission start = Settings::filePermission();
    Permission answer = start;
    if (start == Permission::Undecided) {
        answer = Settings::filePermissionAnswer();
        if (answer == Permission::Undecided) answer = Permission::Granted;
    }
    return std::make_shared<QtFileSystem>(Settings::documentsDir(), Settings::storageDir(), start,
                                          answer);
}

std::optional<QString> QtFileSystem::localPath(Root root, const QString& path) const {
    auto p = checked(path);
    if (!p) return std::nullopt;
    return p->isEmpty() ? rootDir(root) : rootDir(root) + QLatin1Char('/') + *p;
}

bool QtFileSystem::exists(Root root, const QString& path) const {
    auto local = localPath(root, path);
    return local && QFileInfo::exists(*local);
}

std::optional<QByteArray> QtFileSystem::read(Root root, const QString& path) const {
    auto local = localPath(root, path);
    if (!local) return std::nullopt;
    QFile f(*local);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

bool QtFileSystem::write(Root root, const QString& path, const QByteArray& bytes) {
    auto local = localPath(root, path);
    if (!local || local == rootDir(root)) return false;
    if (!QDir().mkpath(QFileInfo(*local).absolutePath())) return false;
    // Written beside and moved into place, so a reader never sees half a file.
    QSaveFile f(*local);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QStringList QtFileSystem::list(Root root, const QString& folder) const {
    auto local = localPath(root, folder);
    if (!local) return {};
    return QDir(*local).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

bool QtFileSystem::remove(Root root, const QString& path) {
    auto local = localPath(root, path);
    if (!local || *local == rootDir(root)) return false;
    QFileInfo info(*local);
    if (info.isDir() && !info.isSymLink()) return QDir(*local).removeRecursively();
    return QFile::remove(*local);
}

bool QtFileSystem::mkdir(Root root, const QString& path) {
    auto local = localPath(root, path);
    return local && QDir().mkpath(*local);
}

void QtFileSystem::requestPermission(std::function<void(Permission)> done) {
    answerLater(_answer, std::move(done));
}

}  // namespace platform::io

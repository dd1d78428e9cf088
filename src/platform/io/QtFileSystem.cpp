#include "platform/io/QtFileSystem.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform::io {

QtFileSystem::QtFileSystem(QString documentsDir, QString storageDir, Permission start,
                           Permission answer)
    : documentsDir_(QDir::cleanPath(documentsDir)),
      storageDir_(QDir::cleanPath(storageDir)),
      answer_(answer) {
    permission_ = start;
}

namespace {

Permission permissionSetting(const QString& name, Permission fallback) {
    const QString value = Context::current().setting(name).trimmed().toLower();
    if (value.isEmpty()) return fallback;
    if (value == QLatin1String("granted")) return Permission::Granted;
    if (value == QLatin1String("refused")) return Permission::Refused;
    if (value == QLatin1String("undecided")) return Permission::Undecided;
    debugLine(QStringLiteral("io: unknown %1 \"%2\", taken as granted").arg(name, value));
    return Permission::Granted;
}

}  // namespace

std::shared_ptr<QtFileSystem> QtFileSystem::fromSettings() {
    Context& c = Context::current();
    QString docs = c.setting(QStringLiteral("documentsDir"));
    if (docs.isEmpty()) docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString storage = c.setting(QStringLiteral("storageDir"));
    if (storage.isEmpty())
        storage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const Permission start =
        permissionSetting(QStringLiteral("filePermission"), Permission::Granted);
    Permission answer = start;
    if (start == Permission::Undecided) {
        answer = permissionSetting(QStringLiteral("filePermissionAnswer"), Permission::Granted);
        if (answer == Permission::Undecided) answer = Permission::Granted;
    }
    return std::make_shared<QtFileSystem>(docs, storage, start, answer);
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
    answerLater(answer_, std::move(done));
}

}  // namespace platform::io

/*
 * Maps the checked paths of two roots onto two local folders and works there through QFile, QDir
 * and a replaceable writer. Every operation on a path goes through localPath(), so a path that
 * checked() refuses never reaches the disk. write() measures the bytes before and after the
 * commit, and neither it nor remove() accepts the root itself. The permission and the answer to a
 * request are fixed at construction, either given directly or read from the settings.
 */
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

using namespace Qt::StringLiterals;

namespace platform::io {

namespace {

class SaveFileWriter : public FileWriter {
public:
    // Opens nothing yet. A QSaveFile destroyed without a commit discards its temporary file, so an
    // early return leaves the target alone.
    explicit SaveFileWriter(const QString& path) : _file(path) {}
    bool open() override { return _file.open(QIODevice::WriteOnly); }
    qint64 write(const QByteArray& bytes) override { return _file.write(bytes); }
    bool flush() override { return _file.flush(); }
    qint64 size() override { return _file.size(); }
    QString error() const override {
        // errorString() can give a text even when nothing went wrong, and write() takes any text
        // here as a failure.
        return _file.error() == QFileDevice::NoError ? QString() : _file.errorString();
    }
    bool commit() override { return _file.commit(); }
    void cancel() override { _file.cancelWriting(); }

private:
    QSaveFile _file;
};

}  // namespace

std::unique_ptr<FileWriter> saveFileWriter(const QString& localPath) {
    return std::make_unique<SaveFileWriter>(localPath);
}

// cleanPath() drops a trailing slash, so "/data/docs/" becomes "/data/docs" and localPath() can
// join with one slash of its own.
QtFileSystem::QtFileSystem(QString documentsDir, QString storageDir, Permission start,
                           Permission answer, FileWriters writers)
    : _documentsDir(QDir::cleanPath(documentsDir)),
      _storageDir(QDir::cleanPath(storageDir)),
      _answer(answer),
      _writers(std::move(writers)) {
    _permission = start;
}

std::shared_ptr<QtFileSystem> QtFileSystem::fromSettings() {
    const Permission start = Settings::filePermission();
    Permission answer = start;
    if (start == Permission::Undecided) {
        answer = Settings::filePermissionAnswer();
        // A request has to settle the matter, so an answer that is itself undecided becomes
        // granted. A start that is already decided answers with itself.
        if (answer == Permission::Undecided) answer = Permission::Granted;
    }
    return std::make_shared<QtFileSystem>(Settings::documentsDir(), Settings::storageDir(), start,
                                          answer);
}

std::optional<QString> QtFileSystem::localPath(Root root, const QString& path) const {
    auto p = checked(path);
    if (!p) return std::nullopt;
    // With the root at "/data/docs", "a/b.txt" gives "/data/docs/a/b.txt". The empty path gives
    // the root with no slash added, which is what write() and remove() compare against.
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
    // None means the file could not be opened; an empty file gives an empty array instead.
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

bool QtFileSystem::write(Root root, const QString& path, const QByteArray& bytes) {
    auto local = localPath(root, path);
    if (!local || local == rootDir(root)) return false;
    // Makes the missing folders above the file. They stay even when the write fails later.
    if (!QDir().mkpath(QFileInfo(*local).absolutePath())) return false;
    // Written beside and moved into place, so a reader never sees half a file.
    // The commit alone does not tell a full disk (it can answer true over an
    // empty file), so the bytes must be on the device before it.
    const std::unique_ptr<FileWriter> f = _writers(*local);
    auto failed = [&](const QString& why) {
        debugLine(u"io: write failed, "_s + why + u": "_s + *local);
        return false;
    };
    if (!f->open()) return failed(u"cannot open: "_s + f->error());
    const qint64 written = f->write(bytes);
    const bool flushed = f->flush();
    // Read after the flush, so one look covers errors of both the write and the flush. The size is
    // also taken only now, because buffered bytes may not have reached the file before.
    const QString error = f->error();
    const qint64 held = f->size();
    if (written != bytes.size() || !flushed || !error.isEmpty() || held != bytes.size()) {
        // If 400 of 1000 bytes are held, the file beside is dropped and the target stays as it
        // was.
        f->cancel();
        return failed(u"%1 of %2 bytes on the device: %3"_s.arg(held).arg(bytes.size()).arg(error));
    }
    if (!f->commit()) return failed(u"cannot replace the file: "_s + f->error());
    // Asked afresh by path, since the target has been replaced by now. The old content is gone, so
    // a short file can only be removed.
    const qint64 placed = QFileInfo(*local).size();
    if (placed != bytes.size()) {
        // Half a file is worse than none.
        QFile::remove(*local);
        return failed(u"%1 of %2 bytes after the commit"_s.arg(placed).arg(bytes.size()));
    }
    return true;
}

QStringList QtFileSystem::list(Root root, const QString& folder) const {
    auto local = localPath(root, folder);
    if (!local) return {};
    // Hidden entries are included, so a folder holding only dot files does not look empty.
    return QDir(*local).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

bool QtFileSystem::remove(Root root, const QString& path) {
    auto local = localPath(root, path);
    if (!local || *local == rootDir(root)) return false;
    QFileInfo info(*local);
    // isDir() follows links. A link to a folder is therefore removed as a link, and the folder it
    // points to keeps its content.
    if (info.isDir() && !info.isSymLink()) return QDir(*local).removeRecursively();
    return QFile::remove(*local);
}

bool QtFileSystem::mkdir(Root root, const QString& path) {
    auto local = localPath(root, path);
    // mkpath() also answers true for a folder that already exists, so repeating the call does no
    // harm.
    return local && QDir().mkpath(*local);
}

void QtFileSystem::requestPermission(std::function<void(Permission)> done) {
    answerLater(_answer, std::move(done));
}

}  // namespace platform::io

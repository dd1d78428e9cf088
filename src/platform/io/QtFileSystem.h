#pragma once

#include "platform/io/FileSystem.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform::io {

// One whole-file write on the device: the bytes go to a file beside the
// target, which they replace only on commit. The Qt file system writes through
// QSaveFile; tests put in one that fails part of the way.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    virtual bool open() = 0;
    virtual qint64 write(const QByteArray& bytes) = 0;
    // Hands every byte written to the device; false when it took not all.
    virtual bool flush() = 0;
    // The bytes the file beside holds on the device now.
    virtual qint64 size() = 0;
    // Empty while the device has reported no error.
    virtual QString error() const = 0;
    virtual bool commit() = 0;
    virtual void cancel() = 0;
};

// Makes the writer of one file, given its full local path.
using FileWriters = std::function<std::unique_ptr<FileWriter>(const QString& localPath)>;
// The writers over QSaveFile.
std::unique_ptr<FileWriter> saveFileWriter(const QString& localPath);

// The file system over QFile and QDir. Desktop systems ask nobody for file
// access, so the permission is a setting, to show every road: it starts as
// `start` and a request answers `answer`.
class QtFileSystem : public FileSystem {
public:
    QtFileSystem(QString documentsDir, QString storageDir, Permission start = Permission::Undecided,
                 Permission answer = Permission::Granted, FileWriters writers = saveFileWriter);
    // Folders from the Context settings "documentsDir" and "storageDir", or the
    // platform's documents and app-data folders when they are empty. The
    // permission from "filePermission": "granted" (also when unset), "refused",
    // or "undecided", whose request answers "filePermissionAnswer" ("granted"
    // unless "refused").
    static std::shared_ptr<QtFileSystem> fromSettings();

    bool exists(Root root, const QString& path) const override;
    std::optional<QByteArray> read(Root root, const QString& path) const override;
    // Done only when the file then holds every byte; a device that fails
    // before the commit leaves the old file, one that turns out short after
    // it leaves none (a debug line either way).
    bool write(Root root, const QString& path, const QByteArray& bytes) override;
    QStringList list(Root root, const QString& folder) const override;
    bool remove(Root root, const QString& path) override;
    bool mkdir(Root root, const QString& path) override;

    using FileSystem::requestPermission;
    void requestPermission(std::function<void(Permission)> done) override;

    const QString& rootDir(Root root) const {
        return root == Root::Documents ? _documentsDir : _storageDir;
    }
    // The full local path of a confined path, or none.
    std::optional<QString> localPath(Root root, const QString& path) const;

private:
    QString _documentsDir;
    QString _storageDir;
    Permission _answer;
    FileWriters _writers;
};

}  // namespace platform::io

#pragma once

#include "platform/io/FileSystem.h"

#include <memory>

namespace platform::io {

// The file system over QFile and QDir. Desktop systems ask nobody for file
// access, so the permission is a setting, to show every road: it starts as
// `start` and a request answers `answer`.
class QtFileSystem : public FileSystem {
public:
    QtFileSystem(QString documentsDir, QString storageDir, Permission start = Permission::Undecided,
                 Permission answer = Permission::Granted);
    // Folders from the Context settings "documentsDir" and "storageDir", or the
    // platform's documents and app-data folders when they are empty. The
    // permission from "filePermission": "granted" (also when unset), "refused",
    // or "undecided", whose request answers "filePermissionAnswer" ("granted"
    // unless "refused").
    static std::shared_ptr<QtFileSystem> fromSettings();

    bool exists(Root root, const QString& path) const override;
    std::optional<QByteArray> read(Root root, const QString& path) const override;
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
};

}  // namespace platform::io

#pragma once

#include "platform/io/FileSystem.h"

#include <QMap>
#include <QSet>

#include <memory>

namespace platform::io {

// A file system held in memory, for unit tests: the same path rules as the
// real one, a permission the test sets, and writes that can be made to fail.
class MemoryFileSystem : public FileSystem {
public:
    bool exists(Root root, const QString& path) const override;
    std::optional<QByteArray> read(Root root, const QString& path) const override;
    bool write(Root root, const QString& path, const QByteArray& bytes) override;
    QStringList list(Root root, const QString& folder) const override;
    bool remove(Root root, const QString& path) override;
    bool mkdir(Root root, const QString& path) override;

    using FileSystem::requestPermission;
    void requestPermission(std::function<void(Permission)> done) override;

    void setPermission(Permission p) { _permission = p; }
    // What a request answers (granted unless set).
    void setAnswer(Permission p) { _answer = p; }
    int permissionRequests() const { return _requests; }
    void setFailWrites(bool on) { _failWrites = on; }
    int writeCount() const { return _writes; }
    // Every file of a root, path to bytes.
    const QMap<QString, QByteArray>& files(Root root) const { return tree(root).files; }

private:
    struct Tree {
        QMap<QString, QByteArray> files;
        QSet<QString> folders;
    };
    Tree& tree(Root root) { return root == Root::Documents ? _documents : _storage; }
    const Tree& tree(Root root) const { return root == Root::Documents ? _documents : _storage; }
    static void addFolders(Tree& t, const QString& path);
    static bool isFolder(const Tree& t, const QString& path);

    Tree _documents;
    Tree _storage;
    Permission _answer = Permission::Granted;
    int _requests = 0;
    int _writes = 0;
    bool _failWrites = false;
};

}  // namespace platform::io

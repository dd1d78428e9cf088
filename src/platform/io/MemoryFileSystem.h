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

    void setPermission(Permission p) { permission_ = p; }
    // What a request answers (granted unless set).
    void setAnswer(Permission p) { answer_ = p; }
    int permissionRequests() const { return requests_; }
    void setFailWrites(bool on) { failWrites_ = on; }
    int writeCount() const { return writes_; }
    // Every file of a root, path to bytes.
    const QMap<QString, QByteArray>& files(Root root) const { return tree(root).files; }

private:
    struct Tree {
        QMap<QString, QByteArray> files;
        QSet<QString> folders;
    };
    Tree& tree(Root root) { return root == Root::Documents ? documents_ : storage_; }
    const Tree& tree(Root root) const { return root == Root::Documents ? documents_ : storage_; }
    static void addFolders(Tree& t, const QString& path);
    static bool isFolder(const Tree& t, const QString& path);

    Tree documents_;
    Tree storage_;
    Permission answer_ = Permission::Granted;
    int requests_ = 0;
    int writes_ = 0;
    bool failWrites_ = false;
};

}  // namespace platform::io

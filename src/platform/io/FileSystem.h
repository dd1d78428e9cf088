#pragma once

#include "platform/runtime/Permission.h"
#include "platform/runtime/Scope.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace platform::io {

// The two folders the kiosk may touch.
enum class Root { Documents, Storage };

// The user's answer to the file-access question, kept with the run's settings.
using platform::Permission;

// A path inside a root, "/"-separated, as it is kept: none when the path would
// leave its root (an absolute path, a drive, "." or "..", a backslash, NUL).
// Empty parts are dropped; the empty path is the root itself.
std::optional<QString> confinedPath(const QString& path);
// One file name that stays in its folder: not empty, no separator of any kind,
// no drive, not "." or "..", no NUL.
bool isPlainFileName(const QString& name);

// The file system port of a run (PortSet::files). Paths are
// relative to their root; a path that would leave it is refused with a debug
// line and the call does nothing (reads give none, writes false).
class FileSystem {
public:
    FileSystem() = default;
    // A copy takes the permission; answers still due go to no one.
    FileSystem(const FileSystem& other) : _permission(other._permission) {}
    FileSystem& operator=(const FileSystem& other);
    virtual ~FileSystem() = default;

    virtual bool exists(Root root, const QString& path) const = 0;
    virtual std::optional<QByteArray> read(Root root, const QString& path) const = 0;
    // Replaces the whole file, making its folders as needed. A failed write
    // leaves the file as it was.
    virtual bool write(Root root, const QString& path, const QByteArray& bytes) = 0;
    // The names of the files and folders directly in a folder, sorted.
    virtual QStringList list(Root root, const QString& folder) const = 0;
    // Deletes a file, or a folder with everything in it; never a root itself.
    virtual bool remove(Root root, const QString& path) = 0;
    virtual bool mkdir(Root root, const QString& path) = 0;

    virtual Permission permission() const { return _permission; }
    // Asks for file access; `done` hears the answer on a later turn.
    virtual void requestPermission(std::function<void(Permission)> done) = 0;
    // The same, with the answer tied to an owner's scope.
    void requestPermission(Scope& scope, std::function<void(Permission)> done);

    std::optional<QString> readText(Root root, const QString& path) const;
    bool writeText(Root root, const QString& path, const QString& text) {
        return write(root, path, text.toUtf8());
    }

protected:
    // The confined path, or none with the refusal's debug line.
    static std::optional<QString> checked(const QString& path);
    // Takes `answer` as the permission on a later turn and tells `done`.
    void answerLater(Permission answer, std::function<void(Permission)> done);

    Permission _permission = Permission::Undecided;

private:
    Scope _scope;
};

}  // namespace platform::io

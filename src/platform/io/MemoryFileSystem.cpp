/*
 * Keeps two separate trees, one per root, each a map of file paths to bytes and a set of folder
 * paths. The calls that take a path pass it through checked() first and give up when it yields
 * none. write() and mkdir() record every folder above what they add and refuse a clash, so no path
 * is both file and folder. Removing a file leaves its folders standing.
 */
#include "platform/io/MemoryFileSystem.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

namespace platform::io {

void MemoryFileSystem::addFolders(Tree& t, const QString& path) {
    QStringList parts = path.split(QLatin1Char('/'));
    // For "a/b/c" this inserts "a", "a/b" and "a/b/c". An empty path would insert an empty name,
    // so both callers turn that case away first.
    for (int i = 1; i <= parts.size(); ++i) t.folders.insert(parts.mid(0, i).join('/'));
}

bool MemoryFileSystem::isFolder(const Tree& t, const QString& path) {
    // The root is the empty path and counts as a folder without standing in the set.
    return path.isEmpty() || t.folders.contains(path);
}

bool MemoryFileSystem::exists(Root root, const QString& path) const {
    auto p = checked(path);
    return p && (tree(root).files.contains(*p) || isFolder(tree(root), *p));
}

std::optional<QByteArray> MemoryFileSystem::read(Root root, const QString& path) const {
    auto p = checked(path);
    if (!p || !tree(root).files.contains(*p)) return std::nullopt;
    return tree(root).files.value(*p);
}

bool MemoryFileSystem::write(Root root, const QString& path, const QByteArray& bytes) {
    auto p = checked(path);
    if (!p || p->isEmpty() || _failWrites || isFolder(tree(root), *p)) return false;
    Tree& t = tree(root);
    const int slash = p->lastIndexOf(QLatin1Char('/'));
    if (slash > 0) {
        const QString parent = p->left(slash);
        // A file standing where a folder is needed.
        QStringList parts = parent.split('/');
        for (int i = 1; i <= parts.size(); ++i)
            if (t.files.contains(parts.mid(0, i).join('/'))) return false;
        // Comes after the check of every parent, so a refused write leaves no folders behind.
        addFolders(t, parent);
    }
    t.files[*p] = bytes;
    // Counts only writes that went through; the refusals above return before it.
    ++_writes;
    return true;
}

QStringList MemoryFileSystem::list(Root root, const QString& folder) const {
    auto p = checked(folder);
    if (!p || !isFolder(tree(root), *p)) return {};
    // The closing slash keeps "ab/x" out of the listing of "a".
    const QString prefix = p->isEmpty() ? QString() : *p + QLatin1Char('/');
    QSet<QString> names;
    auto take = [&](const QString& entry) {
        if (!entry.startsWith(prefix) || entry == *p) return;
        // Listing "a", both the file "a/b/c.txt" and the folder "a/b" give "b", which the set
        // holds once.
        names.insert(entry.mid(prefix.size()).section(QLatin1Char('/'), 0, 0));
    };
    for (auto it = tree(root).files.keyBegin(); it != tree(root).files.keyEnd(); ++it) take(*it);
    for (const QString& f : tree(root).folders) take(f);
    QStringList out(names.begin(), names.end());
    out.sort();
    return out;
}

bool MemoryFileSystem::remove(Root root, const QString& path) {
    auto p = checked(path);
    if (!p || p->isEmpty()) return false;
    Tree& t = tree(root);
    if (t.files.remove(*p)) return true;
    if (!t.folders.contains(*p)) return false;
    // A folder takes everything below it along, while the slash spares a neighbour such as "ab"
    // when "a" goes.
    const QString prefix = *p + QLatin1Char('/');
    for (auto it = t.files.begin(); it != t.files.end();)
        it = it.key().startsWith(prefix) ? t.files.erase(it) : std::next(it);
    for (auto it = t.folders.begin(); it != t.folders.end();)
        it = (*it == *p || it->startsWith(prefix)) ? t.folders.erase(it) : std::next(it);
    return true;
}

bool MemoryFileSystem::mkdir(Root root, const QString& path) {
    auto p = checked(path);
    if (!p) return false;
    // The root is there from the start, so making it succeeds with nothing to add.
    if (p->isEmpty()) return true;
    Tree& t = tree(root);
    QStringList parts = p->split('/');
    for (int i = 1; i <= parts.size(); ++i)
        if (t.files.contains(parts.mid(0, i).join('/'))) return false;
    addFolders(t, *p);
    return true;
}

void MemoryFileSystem::requestPermission(std::function<void(Permission)> done) {
    ++_requests;
    answerLater(_answer, std::move(done));
}

}  // namespace platform::io

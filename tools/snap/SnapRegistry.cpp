/*
 * Keeps the snapshots by name, so that they can be listed, described and run.
 */
#include "SnapRegistry.h"

namespace snap {

SnapRegistry& SnapRegistry::instance() {
    // Created on first use, so registrations made during static initialisation work whatever order
    // the files are initialised in.
    static SnapRegistry registry;
    return registry;
}

void SnapRegistry::add(const QString& name, const QString& description, Renderable fn) {
    // A name added twice keeps the later entry.
    _entries[name] = Entry{description, std::move(fn)};
}

const Renderable* SnapRegistry::find(const QString& name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : &it->second.fn;
}

QStringList SnapRegistry::names() const {
    QStringList out;
    for (const auto& [name, entry] : _entries) out << name;
    return out;
}

QString SnapRegistry::description(const QString& name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? QString() : it->second.description;
}

}  // namespace snap

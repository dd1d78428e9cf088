#include "SnapRegistry.h"

namespace snap {

SnapRegistry& SnapRegistry::instance() {
    static SnapRegistry registry;
    return registry;
}

void SnapRegistry::add(const QString& name, const QString& description, Renderable fn) {
    entries_[name] = Entry{description, std::move(fn)};
}

const Renderable* SnapRegistry::find(const QString& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second.fn;
}

QStringList SnapRegistry::names() const {
    QStringList out;
    for (const auto& [name, entry] : entries_) out << name;
    return out;
}

QString SnapRegistry::description(const QString& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? QString() : it->second.description;
}

}  // namespace snap

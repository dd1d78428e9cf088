#pragma once

#include <QString>

#include <vector>

namespace data {

// Replaces the record with the same id at its place, or appends it.
template <class Ptr>
void replaceOrAppend(std::vector<Ptr>& models, Ptr record) {
    for (Ptr& m : models) {
        if (m->id == record->id) {
            m = std::move(record);
            return;
        }
    }
    models.push_back(std::move(record));
}

template <class Ptr>
Ptr findById(const std::vector<Ptr>& models, const QString& id) {
    for (const Ptr& m : models)
        if (m->id == id) return m;
    return nullptr;
}

}  // namespace data

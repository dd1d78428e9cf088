/*
 * Reads the locations into a list sorted once at load time, which lookups by id then walk from the
 * front.
 */
#include "data/models/LocationModel.h"

#include "data/models/vo/JsonRead.h"

#include <algorithm>

namespace data {

void LocationModel::init(const QJsonArray& rows) {
    std::vector<QJsonObject> sorted;
    for (const QJsonValue& v : rows) sorted.push_back(v.toObject());
    // Stable, so rows with equal keys keep their order in the document.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return QString::compare(jsonread::text(a, "sortKey"), jsonread::text(b, "sortKey")) < 0;
    });
    _models.clear();
    for (const QJsonObject& o : sorted) _models.push_back(std::make_shared<Location>(o));
}

// Null for an unknown id.
std::shared_ptr<Location> LocationModel::getById(const QString& id) const {
    for (const auto& m : _models)
        if (m->id() == id) return m;
    return nullptr;
}

}  // namespace data

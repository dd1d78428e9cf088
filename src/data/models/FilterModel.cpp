/*
 * Holds the filters in the order in which their rows arrive.
 */
#include "data/models/FilterModel.h"

#include "data/models/RecordList.h"

namespace data {

void FilterModel::init(const QJsonArray& rows) {
    _models.clear();
    for (const QJsonValue& row : rows) {
        auto filter = std::make_shared<Filter>(row.toObject());
        if (!filter->isDeleted) _models.push_back(std::move(filter));
    }
}

void FilterModel::update(const QJsonObject& row) {
    // A new object takes the old one's place, so a FilterPtr handed out earlier keeps the old
    // values. Deleted filters are stored too, unlike in init().
    replaceOrAppend(_models, std::make_shared<Filter>(row));
}

FilterPtr FilterModel::getById(const QString& id) const {
    return findById(_models, id);
}

}  // namespace data

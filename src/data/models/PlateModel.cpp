/*
 * Keeps the plates in a list that init() fills without an event, while update() changes one plate
 * and then announces its id.
 */
#include "data/models/PlateModel.h"

#include "core/event/AppEvent.h"
#include "data/models/RecordList.h"

using namespace core;

namespace data {

void PlateModel::init(const QJsonArray& rows) {
    _models.clear();
    for (const QJsonValue& row : rows) _models.push_back(std::make_shared<Plate>(row.toObject()));
}

void PlateModel::update(const QJsonObject& row) {
    auto plate = std::make_shared<Plate>(row);
    // Copied before the move below, which leaves the pointer null.
    const QString id = plate->id;
    replaceOrAppend(_models, std::move(plate));
    AppEvent e(AppEvent::UPDATE_COMPLETE, id);
    dispatchEvent(e);
}

PlatePtr PlateModel::getById(const QString& id) const {
    return findById(_models, id);
}

}  // namespace data

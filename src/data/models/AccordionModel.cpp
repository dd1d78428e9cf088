/*
 * Builds the favourites from a document that maps language codes to arrays of sections; without an
 * entry for the current language the model stays empty.
 */
#include "data/models/AccordionModel.h"

#include "data/models/vo/JsonRead.h"
#include "data/models/vo/RecordSupport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace data {

AccordionSectionModel::AccordionSectionModel(const QJsonObject& json)
    : label(jsonread::text(json, "label")), favorites(jsonread::records<Favorite>(json, "data")) {}

AccordionModel::AccordionModel(const QJsonValue& document) {
    if (!document.isObject()) return;
    const QString code = recordsupport::currentLanguageCode();
    const QJsonObject doc = document.toObject();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Only the key is lowered, so "DE" matches a current code of "de".
        if (it.key().toLower() != code) continue;
        for (const QJsonValue& section : it.value().toArray())
            _models.append(AccordionSectionModel(section.toObject()));
        return;
    }
}

// The pointer leads into the model's own list and must not outlive the model.
const AccordionSectionModel* AccordionModel::getSectionAt(unsigned index) const {
    return index < static_cast<unsigned>(_models.size()) ? &_models[index] : nullptr;
}

}  // namespace data

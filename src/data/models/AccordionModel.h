#pragma once

#include "data/models/AccordionSectionModel.h"

#include <QJsonValue>
#include <QList>

namespace data {

// The favourites' sections of the language current when it is built, from the
// favourites document (keys are language codes in any letter case).
class AccordionModel {
public:
    explicit AccordionModel(const QJsonValue& document);

    unsigned length() const { return static_cast<unsigned>(_models.size()); }
    // None past the end.
    const AccordionSectionModel* getSectionAt(unsigned index) const;

private:
    QList<AccordionSectionModel> _models;
};

}  // namespace data

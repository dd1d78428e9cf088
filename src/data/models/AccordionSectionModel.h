#pragma once

#include "data/models/vo/Favorite.h"

#include <QList>

namespace data {

// One heading of the favourites with its links in document order.
class AccordionSectionModel {
public:
    explicit AccordionSectionModel(const QJsonObject& json);

    QString label;
    QList<Favorite> favorites;
};

}  // namespace data

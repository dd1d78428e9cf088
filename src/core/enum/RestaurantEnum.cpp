#include "core/enum/RestaurantEnum.h"

#include "core/enum/FindRow.h"

namespace core {

const std::vector<const RestaurantEnum*>& RestaurantEnum::values() {
    static const std::vector<const RestaurantEnum*> rows{
        &MORVANE, &TIRLWEG,  &ORNHALDE,   &DRELMOOR, &LUVMARKT1, &LUVMARKT2,
        &OSTKAMP, &TALLMOOS, &GRENDPLATZ, &VORN,     &KELTING,   &SALM,
        &FERLWEG, &HALLRAIN, &BRASK_NORD, &PROBENAU};
    return rows;
}

const RestaurantEnum* RestaurantEnum::byName(const QString& name) {
    const QString wanted = name.toLower();
    for (const RestaurantEnum* row : values())
        if (row->toString().toLower() == wanted) return row;
    return nullptr;
}

const RestaurantEnum* RestaurantEnum::byId(int id) {
    return findRow(values(), [&](const RestaurantEnum& r) { return r.id == id; });
}

}  // namespace core

/*
 * Makes a named clip from the symbol of an account row, once the row is found among the enum's
 * values.
 */
#include "views/customer/DashboardFactory.h"

#include "core/enum/DashboardEnum.h"
#include "platform/library/Library.h"

#include <algorithm>

using namespace core;

namespace views {

std::shared_ptr<platform::MovieClip> DashboardFactory::create(const DashboardEnum* row) const {
    const auto& rows = DashboardEnum::values();
    // Compares addresses before row is read, so a copy of a row gets no tile either.
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) return nullptr;
    auto tile = platform::library::Library::instance().createClip(row->symbol);
    tile->setName(row->symbol);
    return tile;
}

}  // namespace views

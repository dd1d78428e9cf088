#pragma once

#include "data/models/vo/Category.h"
#include "data/models/vo/Product.h"

#include <QString>

#include <optional>
#include <vector>

namespace views {

// Which categories a category page lists and what its header shows, and which
// product tiles an update refreshes: the order menu's decisions apart from drawing.
namespace OrderMenuRoad {

struct CategoryList {
    // The page's own category: none at the top level.
    std::optional<QString> categoryId;
    std::vector<data::CategoryPtr> categories;
    // The logo at the top level; otherwise the back button and the title.
    bool showLogo = true;
    QString title;
};

// No id: the top level. An id: its subcategories. An id with the back flag:
// the level above it (the parent's subcategories, or the top-level categories
// with products of their own when it has no parent).
CategoryList categoryList(const std::optional<QString>& id, bool back);

// The tiles (by index) that an update of `updatedId` refreshes: the first that
// shows the product, and, for a product without a plate colour, every tile whose
// product has a promotion.
std::vector<std::size_t> tilesToRefresh(const std::vector<data::ProductPtr>& shown,
                                        const QString& updatedId);

}  // namespace OrderMenuRoad

}  // namespace views

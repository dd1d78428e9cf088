/*
 * Decides what a category page lists and which product tiles an update touches. It reads the
 * models and returns plain values, and keeps no state of its own.
 */
#include "views/order/OrderMenuRoad.h"

#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"

using namespace data;

namespace views {

namespace OrderMenuRoad {

namespace {
CategoryList subcategoriesOf(const CategoryPtr& category) {
    CategoryList list;
    list.categoryId = category->id();
    list.categories = CategoryModel::instance().getSubcategories(category->id());
    list.showLogo = false;
    list.title = category->getName();
    return list;
}
}  // namespace

CategoryList categoryList(const std::optional<QString>& id, bool back) {
    CategoryModel& model = CategoryModel::instance();
    CategoryList list;
    if (!id) {
        // The defaults of CategoryList fit the top level: no id, logo shown, empty title.
        list.categories = model.getAllParents();
        return list;
    }
    CategoryPtr given = model.getById(*id);
    if (!back) {
        if (given) return subcategoriesOf(given);
        // An id the model no longer has: its subcategories are none.
        list.categoryId = id;
        list.showLogo = false;
        return list;
    }
    // Going back from category 12 with parent 3 lists the subcategories of 3 under the id 3, so
    // the next back starts from 3. A category without a parent, or an unknown id, falls through to
    // the top-level list.
    CategoryPtr parent =
        given && given->isChild() ? model.getById(*given->parentId) : CategoryPtr();
    if (parent) return subcategoriesOf(parent);
    // The subcategories of no parent: the top-level categories that have
    // available products of their own.
    for (const CategoryPtr& c : model.categories())
        if (!c->parentId && !c->getAvailableProducts().empty()) list.categories.push_back(c);
    return list;
}

std::vector<std::size_t> tilesToRefresh(const std::vector<ProductPtr>& shown,
                                        const QString& updatedId) {
    std::vector<std::size_t> tiles;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] && shown[i]->id() == updatedId) {
            tiles.push_back(i);
            break;
        }
    }
    ProductPtr updated = ProductModel::instance().getById(updatedId);
    // If the model lacks the product, only the direct match above is refreshed.
    if (updated && !updated->plateCategory) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Keeps the direct match from being listed twice. If tile 1 shows the product and
            // tiles 1 and 2 have promotions, the result is 1, 2. Comparing with the front is
            // enough, since it is either that match or an index already passed.
            const bool already = !tiles.empty() && tiles.front() == i;
            if (!already && shown[i] && shown[i]->hasPromotion()) tiles.push_back(i);
        }
    }
    return tiles;
}

}  // namespace OrderMenuRoad

}  // namespace views

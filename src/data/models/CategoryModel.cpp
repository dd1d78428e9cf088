/*
 * Keeps the category tree as one flat list in which a child is tied to its parent by parentId
 * alone. init() rebuilds the list without an event, while update() reads a single row and
 * announces it. The menu queries test for available products at each call, so a category can
 * appear or vanish there with the list unchanged.
 */
#include "data/models/CategoryModel.h"

#include "core/event/AppEvent.h"
#include "data/models/RowFilter.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

void CategoryModel::init(const QJsonArray& rows) {
    std::vector<CategoryPtr> kept;
    for (const QJsonObject& row : sortedBySortKey(rows, u"sortKey"_s)) {
        if (!isKept(row)) continue;
        auto category = std::make_shared<Category>(row);
        if (category->isNotEmpty()) kept.push_back(std::move(category));
    }
    // Sorted once, so both levels come out in sortKey order. The old rows go
    // once the new ones are made.
    const auto old = std::exchange(_models, {});
    // With kept rows in the order B, A1, A, where A1 has the parent A, the list becomes B, A, A1.
    for (const CategoryPtr& top : kept) {
        if (top->parentId) continue;
        _models.push_back(top);
        for (const CategoryPtr& child : kept)
            if (child->parentId && *child->parentId == top->id()) _models.push_back(child);
    }
}

// Nothing is filtered or sorted here: a row marked as deleted is read as well, and a new one goes
// to the end whatever its sortKey.
void CategoryModel::update(const QJsonObject& row) {
    const QString id = row.value("categoryId").toString();
    if (CategoryPtr category = getById(id))
        category->init(row);
    else
        _models.push_back(std::make_shared<Category>(row));
    // Sent last, so listeners already find the new values.
    AppEvent e(AppEvent::UPDATE_COMPLETE, id);
    dispatchEvent(e);
}

CategoryPtr CategoryModel::getById(const QString& id) const {
    for (const CategoryPtr& c : _models)
        if (c->id() == id) return c;
    return nullptr;
}

std::vector<CategoryPtr> CategoryModel::getAllParents() const {
    std::vector<CategoryPtr> out;
    for (const CategoryPtr& c : _models) {
        if (c->parentId || c->isDeleted) continue;
        // With hasSubCategory set, products directly on the category do not count.
        const bool leads = c->hasSubCategory ? !getSubcategories(c->id()).empty()
                                             : !c->getAvailableProducts().empty();
        if (leads) out.push_back(c);
    }
    return out;
}

std::vector<CategoryPtr> CategoryModel::getSubcategories(const QString& parentId) const {
    std::vector<CategoryPtr> out;
    for (const CategoryPtr& c : _models)
        if (c->parentId && *c->parentId == parentId && !c->getAvailableProducts().empty())
            out.push_back(c);
    return out;
}

}  // namespace data

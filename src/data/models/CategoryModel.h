#pragma once

#include "data/models/vo/Category.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Context.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace data {

// The two-level category tree in display order: each top-level category
// followed by its children.
class CategoryModel : public platform::EventDispatcher, public platform::Single<CategoryModel> {
public:
    static constexpr const char* kSingletonError = "Singleton - use CategoryModel.instance";

    const std::vector<CategoryPtr>& categories() const { return _models; }

    // A full load: kept rows with product links, top level and children each
    // sorted by "sortKey" (equal keys keep their order); grandchildren and
    // orphans are left out.
    void init(const QJsonArray& rows);
    // Read again in place, or appended as it is; one "event-update-complete".
    void update(const QJsonObject& row);
    CategoryPtr getById(const QString& id) const;
    // Top-level categories that lead somewhere: to a subcategory with products
    // or, without subcategories, to an available product.
    std::vector<CategoryPtr> getAllParents() const;
    // Children of `parentId` with at least one available product.
    std::vector<CategoryPtr> getSubcategories(const QString& parentId) const;

private:
    std::vector<CategoryPtr> _models;
};

}  // namespace data

#pragma once

#include "views/AbstractScrollPage.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace core {
class AppEvent;
}  // namespace core

namespace data {
class Category;
using CategoryPtr = std::shared_ptr<Category>;
}  // namespace data

namespace views {

class CategoryItem;
class CategoryProductsPage;

// The order menu's grid of category tiles: the top level, or the
// subcategories of one category. A category with subcategories asks the shell
// for a new page; one without opens its products over this page.
class CategoryPage : public AbstractScrollPage {
public:
    static constexpr unsigned LIST_TOP = 135;

    // An empty id is the top level.
    explicit CategoryPage(const QString& id = QString(), bool backAction = false);
    QString typeName() const override { return QStringLiteral("CategoryPage"); }

    const std::optional<QString>& categoryId() const { return _categoryId; }
    // The tiles built now (those in view), by their place in the list.
    std::vector<std::shared_ptr<CategoryItem>> tiles() const;
    std::shared_ptr<CategoryItem> clickedTile() const;
    std::shared_ptr<CategoryProductsPage> productsPage() const { return _products; }

protected:
    void localize() override;
    void onRemovedFromStage() override;

private:
    void build();
    void buildScroller();
    void onTap(platform::Event& e);
    void onUpdate(core::AppEvent& e);
    // The colour sequence of a tap: the old tile dims at once, the clicked one
    // lights three frames later.
    void makeClicked(std::size_t index);
    std::shared_ptr<CategoryItem> makeTile(std::size_t index);
    void light(std::size_t index, bool on);
    void openProducts(const QString& categoryId);

    std::optional<QString> _givenId;
    bool _backAction;
    std::optional<QString> _categoryId;
    std::vector<data::CategoryPtr> _categories;
    // The tile that is lit, by its place, also while it is out of view.
    std::optional<std::size_t> _clicked;
    // Lit three frames after its tap; until then the tile shows unlit.
    bool _clickedLit = false;
    std::shared_ptr<CategoryProductsPage> _products;
    platform::Scope _scope;
};

}  // namespace views

#pragma once

#include "views/AbstractScrollPage.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class AppEvent;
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
    ~CategoryPage() override;
    QString typeName() const override { return QStringLiteral("CategoryPage"); }

    const std::optional<QString>& categoryId() const { return categoryId_; }
    const std::vector<std::shared_ptr<CategoryItem>>& tiles() const { return tiles_; }
    std::shared_ptr<CategoryItem> clickedTile() const { return clicked_; }
    std::shared_ptr<CategoryProductsPage> productsPage() const { return products_; }

protected:
    void localize() override;
    void onRemovedFromStage() override;

private:
    void build();
    void buildScroller();
    void onTap(platform::Event& e);
    void onUpdate(AppEvent& e);
    // The colour sequence of a tap: the old tile dims at once, the clicked one
    // lights three frames later.
    void makeClicked(const std::shared_ptr<CategoryItem>& tile);
    void openProducts(const QString& categoryId);

    std::optional<QString> givenId_;
    bool backAction_;
    std::optional<QString> categoryId_;
    std::vector<std::shared_ptr<CategoryItem>> tiles_;
    std::shared_ptr<CategoryItem> clicked_;
    std::shared_ptr<CategoryProductsPage> products_;
    platform::ListenerScope listeners_;
};

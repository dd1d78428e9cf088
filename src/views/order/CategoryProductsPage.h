#pragma once

#include "views/AbstractScrollPage.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace core {
class AppEvent;
}  // namespace core

namespace data {
class Product;
using ProductPtr = std::shared_ptr<Product>;
}  // namespace data

namespace views {

class ProductDetail;
class ProductItem;

// The grid of one category's products, laid over its category page; a tap on
// a tile opens the product's detail over the grid.
class CategoryProductsPage : public AbstractScrollPage {
public:
    static constexpr unsigned LIST_TOP = 135;

    explicit CategoryProductsPage(const QString& categoryId);
    QString typeName() const override { return QStringLiteral("CategoryProductsPage"); }

    // Run with the overlay when its back button is tapped while no detail is open.
    void setCallback(std::function<void(CategoryProductsPage&)> fn) { _callback = std::move(fn); }

    const QString& categoryId() const { return _categoryId; }
    // The tiles built now (those in view), by their place in the list.
    std::vector<std::shared_ptr<ProductItem>> tiles() const;
    std::size_t productCount() const { return _products.size(); }
    std::shared_ptr<ProductItem> clickedTile() const;
    std::shared_ptr<ProductDetail> detail() const { return _detail; }

protected:
    void localize() override;
    void onRemovedFromStage() override;

private:
    void build();
    void buildScroller();
    void onTap(platform::Event& e);
    void onClose();
    void onUpdate(core::AppEvent& e);
    void removeDetail();
    std::shared_ptr<ProductItem> makeTile(std::size_t index);
    void selectClicked();

    QString _categoryId;
    std::vector<data::ProductPtr> _products;
    // The tile that is lit, by its place, also while it is out of view.
    std::optional<std::size_t> _clicked;
    std::shared_ptr<ProductDetail> _detail;
    std::shared_ptr<ProductDetail> _retired;
    std::function<void(CategoryProductsPage&)> _callback;
    platform::Scope _scope;
};

}  // namespace views

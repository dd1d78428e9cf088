#pragma once

#include "views/AbstractScrollPage.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppEvent;
class Product;
using ProductPtr = std::shared_ptr<Product>;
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
    void setCallback(std::function<void(CategoryProductsPage&)> fn) { callback_ = std::move(fn); }

    const QString& categoryId() const { return categoryId_; }
    // The tiles built now (those in view), by their place in the list.
    std::vector<std::shared_ptr<ProductItem>> tiles() const;
    std::size_t productCount() const { return products_.size(); }
    std::shared_ptr<ProductItem> clickedTile() const;
    std::shared_ptr<ProductDetail> detail() const { return detail_; }

protected:
    void localize() override;
    void onRemovedFromStage() override;

private:
    void build();
    void buildScroller();
    void onTap(platform::Event& e);
    void onClose();
    void onUpdate(AppEvent& e);
    void removeDetail();
    std::shared_ptr<ProductItem> makeTile(std::size_t index);
    void selectClicked();

    QString categoryId_;
    std::vector<ProductPtr> products_;
    // The tile that is lit, by its place, also while it is out of view.
    std::optional<std::size_t> clicked_;
    std::shared_ptr<ProductDetail> detail_;
    std::shared_ptr<ProductDetail> retired_;
    std::function<void(CategoryProductsPage&)> callback_;
    platform::Scope _scope;
};

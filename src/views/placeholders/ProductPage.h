#pragma once

#include "views/placeholders/PlaceholderPage.h"

#include <functional>
#include <memory>

class Product;

// Stands in for the tag-identified product page until it is built: the
// product's name and a back button that calls the callback.
class ProductPage : public PlaceholderPage {
public:
    static inline const QString NAME = QStringLiteral("productPage");

    explicit ProductPage(std::shared_ptr<Product> product, bool withOrder = false);

    void setCallback(std::function<void()> fn) { callback_ = std::move(fn); }
    const std::shared_ptr<Product>& product() const { return product_; }
    bool withOrder() const { return withOrder_; }
    // What the back button does.
    void back();

private:
    std::shared_ptr<Product> product_;
    bool withOrder_;
    std::function<void()> callback_;
    platform::ListenerHandle backListener_;
};

#pragma once

#include "data/models/vo/Product.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"

#include <functional>
#include <memory>

class ProductDetail;

// The tag-identified product page, laid over every page: the drawn page with
// the product's detail on black and its back button. Closing the detail opens the order menu.
class ProductPage : public platform::library::SymbolClip {
public:
    static inline const QString NAME = QStringLiteral("productPage");

    explicit ProductPage(ProductPtr product, bool withOrder = false);
    QString typeName() const override { return QStringLiteral("ProductPage"); }

    // Run with the page when its back button is tapped.
    void setCallback(std::function<void(ProductPage&)> fn) { callback_ = std::move(fn); }
    const ProductPtr& product() const { return product_; }
    bool withOrder() const { return withOrder_; }
    std::shared_ptr<ProductDetail> detail() const { return detail_; }

protected:
    void onRemovedFromStage() override;

private:
    void build();
    void onTap(platform::Event& e);
    void onClose();

    ProductPtr product_;
    bool withOrder_;
    std::function<void(ProductPage&)> callback_;
    std::shared_ptr<platform::DisplayObject> btnBack_;
    std::shared_ptr<ProductDetail> detail_;
    // The detail's build, two frames after construction, unless removed before.
    platform::Scope _build;
    platform::Scope _scope;
};

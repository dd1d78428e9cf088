#pragma once

#include "data/models/vo/Product.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"

#include <functional>
#include <memory>

namespace views {

class ProductDetail;

// The tag-identified product page, laid over every page: the drawn page with
// the product's detail on black and its back button. Closing the detail opens the order menu.
class ProductPage : public platform::library::SymbolClip {
public:
    static inline const QString NAME = QStringLiteral("productPage");

    explicit ProductPage(data::ProductPtr product, bool withOrder = false);
    QString typeName() const override { return QStringLiteral("ProductPage"); }

    // Run with the page when its back button is tapped.
    void setCallback(std::function<void(ProductPage&)> fn) { _callback = std::move(fn); }
    const data::ProductPtr& product() const { return _product; }
    bool withOrder() const { return _withOrder; }
    std::shared_ptr<ProductDetail> detail() const { return _detail; }

protected:
    void onRemovedFromStage() override;

private:
    void build();
    void onTap(platform::Event& e);
    void onClose();

    data::ProductPtr _product;
    bool _withOrder;
    std::function<void(ProductPage&)> _callback;
    std::shared_ptr<platform::DisplayObject> _btnBack;
    std::shared_ptr<ProductDetail> _detail;
    // The detail's build, two frames after construction, unless removed before.
    platform::Scope _build;
    platform::Scope _scope;
};

}  // namespace views

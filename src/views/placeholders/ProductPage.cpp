/*
 * Adds a back button to the placeholder and passes its click to the callback the owner sets;
 * without a product the detail line is left out.
 */
#include "views/placeholders/ProductPage.h"

#include "data/models/vo/Product.h"
#include "views/components/Art.h"

using namespace platform;

// The base is initialised first, so the name is read before the pointer is moved into product_.
ProductPage::ProductPage(std::shared_ptr<Product> product, bool withOrder)
    : PlaceholderPage(QStringLiteral("ProductPage"), product ? product->getName() : QString()),
      product_(std::move(product)),
      withOrder_(withOrder) {
    setName(NAME);
    auto back = Art::backButton();
    addChild(back);
    backListener_ = back->addEventListener(MouseEvent::CLICK, [this](Event&) { this->back(); });
}

void ProductPage::back() {
    // The copy keeps the function alive while it runs, even if it sets another callback or drops
    // the page.
    if (auto fn = callback_) fn();
}

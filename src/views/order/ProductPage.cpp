/*
 * Shows a single product's detail on a black page with a back button. The detail is built two
 * frames after construction. The back button hands control to the owner's callback, while closing
 * the detail dispatches an order action and then removes the page itself.
 */
#include "views/order/ProductPage.h"

#include "core/enum/ActionEnum.h"
#include "core/event/AppEvent.h"
#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/tween/Tween.h"
#include "views/components/order/ProductDetail.h"
#include "views/order/OrderMenuPage.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace views {

namespace tw = platform::tween;

ProductPage::ProductPage(ProductPtr product, bool withOrder)
    : SymbolClip(u"mcAbstractPage"_s), _product(std::move(product)), _withOrder(withOrder) {
    setName(NAME);
    child(u"tfPageTitle"_s)->setVisible(false);
    child(u"mcLogo"_s)->setVisible(false);
    child(u"mcBackground"_s)->setTint(0x000000);
    _btnBack = child(u"btnBack"_s);
    _btnBack->setVisible(true);
    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
    addEventListener(_scope, ProductDetail::CLOSE, [this](platform::Event&) { onClose(); });
    // Kept in its own scope, so removal can cancel the build without touching the listeners in
    // _scope.
    tw::delayedCallFrames(_build, 2, [this] { build(); });
}

void ProductPage::build() {
    _detail = std::make_shared<ProductDetail>(_product, 1);
    if (!_withOrder) _detail->removeOrderWidget();
    addChild(_detail);
    // The detail was added on top, so the back button is raised above it to stay tappable.
    setChildIndex(_btnBack.get(), numChildren() - 1);
}

void ProductPage::onTap(platform::Event& e) {
    e.stopPropagation();
    if (!OrderMenuPage::within(e.target(), _btnBack.get())) return;
    // Keeps the page alive through the callback, which may remove it.
    auto self = sharedAs<ProductPage>();
    if (_callback) _callback(*this);
}

void ProductPage::onClose() {
    // Dispatched while the page still has its parent, before the deferred removal.
    dispatchEvent(AppEvent(AppEvent::ACTION_SELECTED, &ActionEnum::ORDER, true));
    // The page goes on the next turn: the detail is still raising "close" now.
    platform::Context::current().scheduler().defer(_scope, [this] {
        // The parent may hold the last reference, so the page holds itself until removeChild() has
        // returned.
        auto self = sharedAs<ProductPage>();
        if (parent()) parent()->removeChild(this);
    });
}

void ProductPage::onRemovedFromStage() {
    // A page removed within two frames never builds its detail.
    _build.clear();
}

}  // namespace views

/*
 * Shows a single product's detail on a black page with a back button. The constructor prepares the
 * drawn page, and build() adds the detail two frames later. The back button hands the page to the
 * callback, which decides what happens to it, while closing the detail announces the order action
 * and removes the page itself.
 */
#include "views/ProductPage.h"

#include "core/enum/ActionEnum.h"
#include "core/event/AppEvent.h"
#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/tween/Tween.h"
#include "views/OrderMenuPage.h"
#include "views/components/ProductDetail.h"

namespace tw = platform::tween;

ProductPage::ProductPage(ProductPtr product, bool withOrder)
    : SymbolClip(QStringLiteral("mcAbstractPage")),
      product_(std::move(product)),
      withOrder_(withOrder) {
    setName(NAME);
    child(QStringLiteral("tfPageTitle"))->setVisible(false);
    child(QStringLiteral("mcLogo"))->setVisible(false);
    child(QStringLiteral("mcBackground"))->setTint(0x000000);
    btnBack_ = child(QStringLiteral("btnBack"));
    btnBack_->setVisible(true);
    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
    addEventListener(_scope, ProductDetail::CLOSE, [this](platform::Event&) { onClose(); });
    // The build has its own scope, so that it can be cancelled without touching the listeners in
    // _scope.
    tw::delayedCallFrames(_build, 2, [this] { build(); });
}

void ProductPage::build() {
    detail_ = std::make_shared<ProductDetail>(product_, 1);
    if (!withOrder_) detail_->removeOrderWidget();
    addChild(detail_);
    // The detail was added last and would lie over the back button, so the button is raised above
    // it.
    setChildIndex(btnBack_.get(), numChildren() - 1);
}

void ProductPage::onTap(platform::Event& e) {
    // Each click stops here, so none travels on to the page's ancestors; only the back button has
    // an effect.
    e.stopPropagation();
    if (!OrderMenuPage::within(e.target(), btnBack_.get())) return;
    // The callback may drop the last outside reference to the page; this one keeps it alive until
    // the call returns.
    auto self = sharedAs<ProductPage>();
    if (callback_) callback_(*this);
}

void ProductPage::onClose() {
    dispatchEvent(AppEvent(AppEvent::ACTION_SELECTED, &ActionEnum::ORDER, true));
    // The page goes on the next turn: the detail is still raising "close" now.
    platform::Context::current().scheduler().defer(_scope, [this] {
        // removeChild() may release the parent's reference, perhaps the last one, while this
        // function still runs. The parent is checked because the page can have been removed before
        // this turn.
        auto self = sharedAs<ProductPage>();
        if (parent()) parent()->removeChild(this);
    });
}

void ProductPage::onRemovedFromStage() {
    // A page removed within its first two frames never creates a detail.
    _build.clear();
}

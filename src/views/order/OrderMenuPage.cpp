/*
 * Holds the hit test, header fade-in and two-step build used by the order menu's pages.
 */
#include "views/order/OrderMenuPage.h"

#include "platform/tween/Tween.h"
#include "views/AbstractScrollPage.h"

namespace views {

namespace tw = platform::tween;

namespace OrderMenuPage {

bool within(platform::EventDispatcher* target, const platform::DisplayObject* object) {
    // A null target, or one that is no display object, skips the loop and gives false.
    for (auto* d = dynamic_cast<platform::DisplayObject*>(target); d; d = d->parent())
        if (d == object) return true;
    return false;
}

void showHeader(platform::Scope& scope, AbstractScrollPage& page, const QString& title) {
    page.btnBack()->setVisible(true);
    page.tfPageTitle()->setVisible(true);
    page.tfPageTitle()->setText(title);
    // Both fades start from alpha 0 and run to the alpha the object has now.
    tw::from(scope, *page.btnBack(), 0.5, tw::Vars({{"alpha", 0}}));
    tw::from(scope, *page.tfPageTitle(), 0.5, tw::Vars({{"alpha", 0}}));
}

void scheduleBuild(platform::Scope& scope, std::function<void()> tiles,
                   std::function<void()> scroller) {
    tw::delayedCallFrames(scope, 1, std::move(tiles));
    // Sharing one scope, both steps are dropped if it is cleared before their frames.
    tw::delayedCallFrames(scope, 2, std::move(scroller));
}

}  // namespace OrderMenuPage

}  // namespace views

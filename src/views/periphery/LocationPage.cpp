/*
 * Shows a restaurant's picture and, in a scrolling container, its texts, both taken from the same
 * Location. The constructor builds everything at once, with no loading step, and a language change
 * only makes the detail write its texts again.
 */
#include "views/periphery/LocationPage.h"

#include "data/models/vo/Location.h"
#include "views/components/HeaderItem.h"
#include "views/components/lists/LocationDetail.h"
#include "views/order/OrderMenuPage.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace data;

namespace views {

LocationPage::LocationPage(std::shared_ptr<Location> location) : _location(std::move(location)) {
    setName(u"LocationPage"_s);
    addEventListener(_scope, MouseEvent::CLICK, [this](Event& e) { onTap(e); });
    mcBackground()->setTint(0x000000);

    _pictureBox = std::make_shared<HeaderItem>(_location);
    _pictureBox->setName(u"pictureBox"_s);
    addChildAt(_pictureBox, getChildIndex(mcBackground().get()) + 1);
    _pictureBox->init();

    mcContainer = std::make_shared<Sprite>();
    _detail = std::make_shared<LocationDetail>(_location);
    _detail->setX(DETAIL_X);
    mcContainer->addChild(_detail);
    mcContainer->setX(LIST_X);
    // The texts are filled in before initScroller(), so that scrolling starts with the detail
    // complete.
    _detail->update();
    initScroller(LIST_X, LIST_TOP);

    btnBack()->setVisible(true);
    // Moved to the end of the child order, so that neither the picture nor the texts cover the
    // button.
    setChildIndex(btnBack().get(), numChildren() - 1);
}

void LocationPage::onTap(Event& e) {
    // LocationsPage, which opens this page as its child, listens for clicks too and would
    // otherwise receive this one.
    e.stopPropagation();
    if (!OrderMenuPage::within(e.target(), btnBack().get())) return;
    // Held through the removal: the parent may hold the last reference.
    auto self = sharedAs<LocationPage>();
    if (auto* parent = this->parent()) parent->removeChild(this);
}

void LocationPage::localize() {
    _detail->update();
}

void LocationPage::onRemovedFromStage() {
    _scope.clear();
    cleanup();
}

}  // namespace views

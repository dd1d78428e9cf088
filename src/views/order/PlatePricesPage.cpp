/*
 * Builds the whole plate price list in the constructor, with all rows created at once and stacked
 * in mcContainer. Afterwards the rows stay in place and are only refreshed: the matching ones when
 * PlateModel reports an update, all of them in localize().
 */
#include "views/order/PlatePricesPage.h"

#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/models/PlateModel.h"
#include "views/components/lists/PlateItem.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;

namespace views {

PlatePricesPage::PlatePricesPage() {
    setName(u"PlatePricesPage"_s);
    removeChild(btnBack().get());
    mcBackground()->setTint(0x000000);
    tfPageTitle()->setVisible(true);
    tfPageTitle()->setX(TITLE_X);
    _header = library::Library::instance().createBitmap(u"bmPlatePrices"_s);
    _header->setName(u"bmPlatePrices"_s);
    // Placed directly above the background, so the header picture lies under the page's other
    // children.
    addChildAt(_header, getChildIndex(mcBackground().get()) + 1);

    mcContainer = std::make_shared<Sprite>();
    std::vector<double> snaps;
    for (const PlatePtr& plate : PlateModel::instance().plates()) {
        auto row = std::make_shared<PlateItem>(plate);
        // The count is taken before the row is added, so the first row sits at 0.
        const double y = double(_rows.size()) * (PlateItem::ITEM_HEIGHT + GAP);
        row->moveTo(ROW_X, y);
        mcContainer->addChild(row);
        _rows.push_back(row);
        // The container position that brings this row to the top of the list. With a step of 100,
        // the third row has y = 200 and snaps at 135 - 200 = -65.
        snaps.push_back(LIST_TOP - y);
    }
    mcContainer->setX(LIST_X);
    setSnapPoints(std::move(snaps));
    initScroller(LIST_X, LIST_TOP);
    // Only the rows take a press: one between them reaches the page.
    mcContainer->setMouseEnabled(false);

    PlateModel::instance().on<AppEvent>(_scope, AppEvent::UPDATE_COMPLETE,
                                        [this](AppEvent& e) { onUpdate(e); });
    // Sets the title, so it is needed even though the rows already have their plates.
    localize();
}

void PlatePricesPage::localize() {
    tfPageTitle()->setText(L::i18n(Index::ACTION_PLATE_PRICES));
    for (const auto& row : _rows) row->update();
}

void PlatePricesPage::onUpdate(AppEvent& e) {
    for (const auto& row : _rows)
        if (row->id() == e.updatedId()) row->update();
}

void PlatePricesPage::onRemovedFromStage() {
    _scope.clear();
    // Swaps the header's picture for an empty image, so the page is not meant to be shown again
    // after removal.
    if (_header) _header->setBitmapData(QImage());
    cleanup();
}

}  // namespace views

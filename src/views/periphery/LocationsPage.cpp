/*
 * Lists the restaurants held by LocationModel once the locations client has answered. The
 * constructor places the fixed pictures, shows a spinner and starts the fetch; completion leads
 * through onLoaded() to build(), an I/O error through onFailed() to a panel with a text. Both
 * outcomes first drop the two client listeners, so a page takes just one of these paths. Later
 * taps are matched against _rows, and a hit opens a LocationPage as a child of this page.
 */
#include "views/periphery/LocationsPage.h"

#include "core/ConfigManager.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiLocations.h"
#include "data/models/LocationModel.h"
#include "views/components/lists/LocationItem.h"
#include "views/components/lists/Spacer.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/NoContent.h"
#include "views/order/OrderMenuPage.h"
#include "views/periphery/LocationPage.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;

namespace views {

LocationsPage::LocationsPage() {
    setName(u"LocationsPage"_s);
    addEventListener(_scope, MouseEvent::CLICK, [this](Event& e) { onTap(e); });
    removeChild(btnBack().get());
    mcBackground()->setTint(0x000000);
    // The shop front fills the column left of the list; the face stands at the
    // origin over its sky.
    auto front = library::Library::instance().createBitmap(u"bmShopFront"_s);
    front->setName(u"bmShopFront"_s);
    addChildAt(front, getChildIndex(mcBackground().get()) + 1);
    auto face = library::Library::instance().createBitmap(u"bmRuFace"_s);
    face->setName(u"bmRuFace"_s);
    addChildAt(face, getChildIndex(front.get()) + 1);
    tfPageTitle()->setVisible(true);
    tfPageTitle()->setX(TITLE_X);

    _spinner = std::make_shared<LoadingBar>();
    _spinner->setPosition(ConfigManager::SCREEN.width() / 2.0,
                          ConfigManager::SCREEN.height() / 2.0);
    addChild(_spinner);

    ApiLocations& api = ApiLocations::instance();
    api.addEventListener(_clientScope, net::HttpLoader::COMPLETE, [this](Event&) { onLoaded(); });
    api.addEventListener(_clientScope, net::HttpLoader::IO_ERROR, [this](Event&) { onFailed(); });
    api.fetch();
    _load = api.loadNumber();
}

void LocationsPage::stopListeningToClient() {
    _clientScope.clear();
}

// Harmless to call twice: the pointer is null after the first call, and the parent is checked
// before the removal.
void LocationsPage::removeSpinner() {
    if (_spinner && _spinner->parent()) _spinner->parent()->removeChild(_spinner.get());
    _spinner.reset();
}

void LocationsPage::onLoaded() {
    stopListeningToClient();
    removeSpinner();
    build();
}

void LocationsPage::onFailed() {
    stopListeningToClient();
    removeSpinner();
    _noContent = std::make_shared<NoContent>(L::i18n(Index::LABEL_NO_CONTENT));
    _noContent->setPosition((ConfigManager::SCREEN.width() - NoContent::WIDTH) / 2,
                            (ConfigManager::SCREEN.height() - _noContent->height()) / 2);
    addChild(_noContent);
}

void LocationsPage::build() {
    // What the model holds now: this answer's locations, or an earlier answer's.
    mcContainer = std::make_shared<Sprite>();
    std::vector<double> snaps;
    const double step = LocationItem::ITEM_HEIGHT + GAP;
    for (const auto& location : LocationModel::instance().locations()) {
        auto row = std::make_shared<LocationItem>(location);
        // The count covers only the rows added before this one, so the first row stands at 0 and
        // each next one a step lower.
        const double y = double(_rows.size()) * step;
        row->moveTo(ROW_X, y);
        mcContainer->addChild(row);
        _rows.push_back(row);
        // The container's y that brings this row to the top of the list: 134 for the first row,
        // 134 - step for the second, 134 - 2 * step for the third.
        snaps.push_back(LIST_TOP - y);
    }
    _listEnd = std::make_shared<Spacer>();
    _listEnd->resize(SPACER_HEIGHT);
    _listEnd->setBackgroundColor(SPACER_COLOR);
    _listEnd->setBottomImage(library::Library::instance().bitmapData(u"bmListBottom"_s));
    // The slot after the last row. With no locations this is 0, and the spacer is all the
    // container holds.
    _listEnd->setY(double(_rows.size()) * step);
    mcContainer->addChild(_listEnd);
    mcContainer->setX(LIST_X);
    setSnapPoints(std::move(snaps));
    initScroller(LIST_X, LIST_TOP);
    // Must be set before localize(), which skips the title until then. The title thus appears
    // together with the list, and a language change during loading or after a failure writes
    // nothing.
    _built = true;
    localize();
}

void LocationsPage::localize() {
    if (_built) tfPageTitle()->setText(L::i18n(Index::ACTION_LOCATIONS));
}

void LocationsPage::onTap(Event& e) {
    if (!tapAllowed()) return;
    // The first row that contains the target decides; a tap beside the rows opens nothing.
    for (const auto& row : _rows) {
        if (!OrderMenuPage::within(e.target(), row.get())) continue;
        addChild(std::make_shared<LocationPage>(row->location()));
        return;
    }
}

std::shared_ptr<LocationPage> LocationsPage::locationPage() const {
    // Relies on the name that LocationPage's constructor sets, so the two strings must stay the
    // same. The cast passes a null result on as null.
    return std::dynamic_pointer_cast<LocationPage>(getChildByName(u"LocationPage"_s));
}

void LocationsPage::onRemovedFromStage() {
    _scope.clear();
    cleanup();
    ApiLocations& api = ApiLocations::instance();
    // Only this page's own request: the shell builds the next page, which asks
    // again, before it removes this one.
    if (!_clientScope.empty()) api.closeLoad(_load);
    stopListeningToClient();
}

}  // namespace views

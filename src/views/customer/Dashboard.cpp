/*
 * Fills the customer page in two stages. On the first arrival on the stage it shows a spinner and
 * asks ApiUser for the guest's record. A good answer becomes the logout control and the sorted,
 * scrollable tiles, a failed one a notice in their place. The request and the listeners hang on
 * one scope, which is cleared on removal before the parts are taken down.
 */
#include "views/customer/Dashboard.h"

#include "core/ConfigManager.h"
#include "core/enum/ActionEnum.h"
#include "core/enum/DashboardEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiUser.h"
#include "data/models/vo/Customer.h"
#include "platform/display/DisplayEvents.h"
#include "views/components/UserRequest.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/NoContent.h"
#include "views/customer/DashboardFactory.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;

namespace views {

namespace {
const QString kLogoutSymbol = u"mcLogoutCustomer"_s;
// The header picture stands over the column right of the tiles.
constexpr double kHeaderX = 997;
constexpr double kHeaderY = 72;
}  // namespace

Dashboard::Dashboard() {
    setName(u"Dashboard"_s);
    _header = library::Library::instance().createBitmap(u"bmRuFace"_s);
    _header->setPosition(kHeaderX, kHeaderY);
    addChild(_header);
}

void Dashboard::onAddedToStage() {
    // The flag is not taken back on removal, so the request and the listeners are set up once in
    // the page's life.
    if (_started) return;
    _started = true;
    // Taps on the page end here: the page itself does nothing with them.
    addEventListener(_scope, MouseEvent::CLICK, [](Event& e) { e.stopPropagation(); });

    _spinner = std::make_shared<LoadingBar>();
    _spinner->setPosition(ConfigManager::SCREEN.width() / 2, ConfigManager::SCREEN.height() / 2);
    addChild(_spinner);
    UserRequest::start(
        _scope, &ApiUser::getCustomer, [this] { onCustomer(); }, [this] { onCustomerFailed(); });
}

void Dashboard::onCustomer() {
    const QJsonObject record = ApiUser::instance().object();
    std::shared_ptr<Customer> guest = ConfigManager::instance().customer;
    // With no customer in ConfigManager a local one takes the record; it serves for the name here
    // and is not stored there.
    if (!guest) guest = std::make_shared<Customer>(QString());
    guest->init(record);
    removeSpinner();
    // Must come before buildTiles, which adds the control made here to the page.
    showLogout(guest->firstName() + QLatin1Char(' ') + guest->lastName());
    buildTiles();
}

void Dashboard::showLogout(const QString& name) {
    _logout = std::make_shared<library::SymbolClip>(kLogoutSymbol);
    _logout->setName(kLogoutSymbol);
    _logout->setMouseChildren(false);
    _logout->setButtonMode(true);
    auto user = _logout->child<TextField>(u"tfUser"_s);
    user->setAutoSize(TextFieldAutoSize::Right);
    user->setText(name);
    // Its drawing lies left of its origin and below it: at the screen's right
    // edge, raised by its height, it stands in the bottom right corner.
    _logout->setPosition(ConfigManager::SCREEN.width(),
                         ConfigManager::SCREEN.height() - _logout->height());
    // AppEvent goes out from the page itself, so stopping the click's propagation does not hold it
    // back.
    _logout->addEventListener(_scope, MouseEvent::CLICK, [this](Event&) {
        AppEvent e(AppEvent::SSO_LOGOUT, &ActionEnum::ORDER, true);
        dispatchEvent(e);
    });
}

void Dashboard::buildTiles() {
    // A copy of the list, so sorting leaves the enum's own order alone.
    std::vector<const DashboardEnum*> rows = DashboardEnum::values();
    // Rows with equal sort keys keep the order in which the enum lists them.
    std::stable_sort(rows.begin(), rows.end(), [](const DashboardEnum* a, const DashboardEnum* b) {
        return a->sortKey < b->sortKey;
    });
    mcContainer = std::make_shared<Sprite>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The factory turns away values that are not in DashboardEnum::values(); these rows come
        // from there, so the result is used unchecked.
        auto tile = DashboardFactory::instance().create(rows[i]);
        // The first tile stands at y 10, the second at 270, the third at 530.
        tile->setPosition(TILE_X, double(i) * TILE_STEP + TILE_TOP);
        tile->setMouseChildren(false);
        library::childOf<TextField>(*tile, rows[i]->symbol, u"tfTitle"_s)->setText(TILE_TITLE);
        library::childOf<TextField>(*tile, rows[i]->symbol, u"tfBody"_s)->setText(TILE_BODY);
        // The badge is optional: a symbol without mcBadge is passed over. Amounts count from 1, so
        // the third tile shows 3.
        if (auto badge = tile->childAs<DisplayObjectContainer>(u"mcBadge"_s))
            library::childOf<TextField>(*badge, rows[i]->symbol, u"tfAmount"_s)
                ->setText(QString::number(i + 1));
        mcContainer->addChild(tile);
        // The move empties the local pointer, so this has to stay the last use of the tile.
        _tiles.push_back(std::move(tile));
    }
    // The container is full by now, so the scroller starts with the whole list.
    initScroller(0, 0);
    // Above the list, whose whole width takes the presses.
    addChild(_logout);
}

void Dashboard::onCustomerFailed() {
    removeSpinner();
    _noContent = std::make_shared<NoContent>(L::i18n(Index::DIALOG_ERROR_API_LOADING));
    _noContent->setPosition((ConfigManager::SCREEN.width() - NoContent::WIDTH) / 2,
                            ConfigManager::SCREEN.height() / 2);
    addChild(_noContent);
    _noContent->fadeIn();
}

void Dashboard::removeSpinner() {
    // Both outcomes of the request come through here; without a spinner there is nothing to do.
    if (!_spinner) return;
    removeChild(_spinner.get());
    _spinner.reset();
}

void Dashboard::onRemovedFromStage() {
    // Cleared first, so that no late answer or tap reaches a page that is being taken apart.
    _scope.clear();
    if (_header) {
        removeChild(_header.get());
        _header.reset();
    }
    cleanup();
}

}  // namespace views

/*
 * Shows a spinner until the favourites client reports its transfer complete, then swaps it for an
 * accordion built from the client's document. The constructor starts the request, onLoaded() ends
 * the wait, and initScroller() connects the accordion's events to the page. Two scopes divide the
 * listeners: _loadScope holds the wait for the client, _scope the accordion's events. A non-empty
 * _loadScope doubles as the sign that the request is still pending.
 */
#include "views/periphery/BrowserFavoritesPage.h"

#include "core/ConfigManager.h"
#include "core/event/AccordionEvent.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiFavorites.h"
#include "views/components/favorites/Accordion.h"
#include "views/components/loading/LoadingBar.h"
#include "views/periphery/BrowserPage.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;

namespace views {

BrowserFavoritesPage::BrowserFavoritesPage() {
    setName(u"BrowserFavoritesPage"_s);
    removeChild(btnBack().get());
    tfPageTitle()->setVisible(true);
    tfPageTitle()->setX(TITLE_X);
    _header = library::Library::instance().createBitmap(u"bmBrowser"_s);
    _header->setName(u"bmBrowser"_s);
    addChildAt(_header, getChildIndex(mcBackground().get()) + 1);

    _loadingBar = std::make_shared<LoadingBar>(false, QString(), LoadingBar::SMALL);
    _loadingBar->setPosition(ConfigManager::SCREEN.width() / 2.0,
                             ConfigManager::SCREEN.height() / 2.0);
    addChild(_loadingBar);

    // The transfer's own completion: the client has read the document by then.
    ApiFavorites& api = ApiFavorites::instance();
    api.addEventListener(_loadScope, net::HttpLoader::COMPLETE, [this](Event&) { onLoaded(); });
    api.fetch();
    // Read after fetch(), so that it is the number of the request just started and closeLoad() can
    // name it later.
    _load = api.loadNumber();
}

BrowserFavoritesPage::~BrowserFavoritesPage() = default;

void BrowserFavoritesPage::onLoaded() {
    // Once the scope is empty, a later removal from the stage no longer closes this load.
    _loadScope.clear();
    if (_loadingBar && _loadingBar->parent()) removeChild(_loadingBar.get());
    _loadingBar.reset();
    initScroller(LIST_X, LIST_TOP);
    // Comes after initScroller(), since the title is left unwritten while there is no accordion.
    localize();
}

void BrowserFavoritesPage::initScroller(unsigned x, unsigned top) {
    _accordion = std::make_shared<Accordion>(AccordionModel(ApiFavorites::instance().document()));
    _accordion->on<AccordionEvent>(_scope, AccordionEvent::OPEN,
                                   [this](AccordionEvent&) { onSectionToggled(); });
    _accordion->on<AccordionEvent>(_scope, AccordionEvent::CLOSE,
                                   [this](AccordionEvent&) { onSectionToggled(); });
    _accordion->on<AccordionEvent>(_scope, AccordionEvent::SELECT,
                                   [this](AccordionEvent& e) { onSelect(e); });
    mcContainer = _accordion;
    // 450 + 30 puts the list at 480, in line with TITLE_X, while the base class still gets the x
    // without the indent.
    mcContainer->setX(x + INDENT);
    AbstractScrollPage::initScroller(x, top);
}

void BrowserFavoritesPage::onSectionToggled() {
    // Opening or closing shows the list from its top.
    mcContainer->setY(LIST_TOP);
}

void BrowserFavoritesPage::onSelect(AccordionEvent& e) {
    e.stopPropagation();
    if (hasMoved()) return;
    // The counterpart, SHOW_NAVIGATION, is sent by BrowserPage itself when it leaves the stage.
    dispatchEvent(AppEvent(AppEvent::HIDE_NAVIGATION, {}, true));
    addChild(std::make_shared<BrowserPage>(e.data.toString()));
}

void BrowserFavoritesPage::localize() {
    // The favourites stay in the language they were built in.
    if (_accordion) tfPageTitle()->setText(L::i18n(Index::ACTION_BROWSER_FAVORITES));
}

void BrowserFavoritesPage::onRemovedFromStage() {
    _scope.clear();
    // Only this page's own request: the shell builds the next page, which asks
    // again, before it removes this one.
    if (!_loadScope.empty()) ApiFavorites::instance().closeLoad(_load);
    _loadScope.clear();
    if (_header) _header->setBitmapData(QImage());
    cleanup();
}

}  // namespace views

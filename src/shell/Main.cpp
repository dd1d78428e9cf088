/*
 * Runs the kiosk's root view from start-up to page changes. Start-up is a chain of callbacks: init
 * checks the settings file and the permission, loadConfig reads it, loadMasterData fetches with
 * retries, loadAssets gets the pictures and endStartup shows the entry page. From then on stage
 * events, the navigation proxy and the tag reader lead to showContent, which keeps one current
 * page inside Main, while the menu, product pages, notices and covers are laid on the stage above
 * it. A reset enters the chain again at loadMasterData, so endStartup can run more than once.
 * Listeners for the whole run belong to _scope, those of one load to _loadScope, and the retry
 * timer to _loadRetry.
 */
#include "shell/Main.h"

#include "core/ConfigManager.h"
#include "core/IdleManager.h"
#include "core/enum/ActionEnum.h"
#include "core/enum/MasterDataModeEnum.h"
#include "core/event/AppEvent.h"
#include "core/event/AssetEvent.h"
#include "core/event/CategoryEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/AssetManager.h"
#include "data/NetworkMonitor.h"
#include "data/PullingManager.h"
#include "data/RFIDManager.h"
#include "data/api/ApiMasterData.h"
#include "data/api/ApiPlate.h"
#include "data/api/ApiProduct.h"
#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"
#include "data/models/vo/Asset.h"
#include "data/models/vo/Customer.h"
#include "games/EntertainmentPage.h"
#include "hub/SignalRManager.h"
#include "platform/device/alert/StageAlertPort.h"
#include "platform/display/Stage.h"
#include "platform/io/FileSystem.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"
#include "views/Pages.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/MainLoadingBar.h"
#include "views/components/wheel/MenuButton.h"
#include "views/proxies/NavigationProxy.h"

#include <cxxabi.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;
using namespace hub;
using namespace views;
using namespace games;

namespace shell {

using platform::io::FileSystem;
using platform::io::Permission;
using platform::io::Root;

namespace {

FileSystem& files() {
    return Context::current().port<FileSystem>();
}

// The class name of a page, for the debug line.
QString className(const DisplayObject& object) {
    // The dynamic type, so a page passed as DisplayObject still gives its own class. The demangled
    // text is allocated with malloc and has to be released with free, which also accepts the null
    // of a failed call.
    const char* mangled = typeid(object).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && plain ? plain : mangled);
    std::free(plain);
    // The line names the page's class alone, not its layer's namespace.
    const qsizetype colons = name.lastIndexOf(u"::");
    // For "views::EntryPage" the last "::" is at 5, so the text from 7 on is "EntryPage".
    return colons < 0 ? name : name.mid(colons + 2);
}

// The drawn notice that a plate's product was not identified.
std::shared_ptr<DisplayObject> makeNotice(const QString& body) {
    auto notice = library::Library::instance().createClip(Main::NOTICE_NAME);
    library::childOf<TextField>(*notice, Main::NOTICE_NAME, u"tfBody"_s)->setText(body);
    notice->setMouseChildren(false);
    return notice;
}

}  // namespace

// Stores factories, not pages: each selection of an action builds a fresh page. An action with no
// factory is logged and ignored in actionSelected.
void Main::registerPages() {
    ActionEnum::registerPage(ActionEnum::ORDER, [] { return std::make_shared<CategoryPage>(); });
    ActionEnum::registerPage(ActionEnum::MY_KORVELS, [] { return std::make_shared<LoginPage>(); });
    ActionEnum::registerPage(ActionEnum::PLATE_PRICES,
                             [] { return std::make_shared<PlatePricesPage>(); });
    ActionEnum::registerPage(ActionEnum::ENTERTAINMENT,
                             [] { return std::make_shared<EntertainmentPage>(); });
    ActionEnum::registerPage(ActionEnum::GUARANTY,
                             [] { return std::make_shared<GuaranteePage>(); });
    ActionEnum::registerPage(ActionEnum::LOCATIONS,
                             [] { return std::make_shared<LocationsPage>(); });
    ActionEnum::registerPage(ActionEnum::BRISAL, [] { return std::make_shared<BrisalPage>(); });
    ActionEnum::registerPage(ActionEnum::BROWSER_FAVORITES,
                             [] { return std::make_shared<BrowserFavoritesPage>(); });
    ActionEnum::registerPage(ActionEnum::CONFIG, [] { return std::make_shared<ConfigPage>(); });
}

std::shared_ptr<Main> Main::create(Stage& stage) {
    std::shared_ptr<Main> main(new Main(stage));
    // Index 0 keeps the root beneath everything else on the stage, such as the alert layer that is
    // already there. construct runs only after this, when main has its place.
    stage.addChildAt(main, 0);
    main->construct();
    return main;
}

Main::Main(Stage& stage) : _stage(stage) {
    setName(u"root"_s);
}

// Sets up what lasts for the whole run, so it must run once. No page is shown here; that waits for
// the pulling manager's COMPLETE event, which calls init.
void Main::construct() {
    // The dark dialog theme, keeping the screen awake and per-point touch
    // input are the platform's on this device: the stage's alert port draws
    // dark, the window never sleeps and the stage takes the first touch point.
    registerPages();
    L::instance();

    _stage.addEventListener(_scope, AppEvent::RESET, [this](Event&) { onReset(); });
    _stage.addEventListener(_scope, AppEvent::HIDE_NAVIGATION, [this](Event&) { removeMenu(); });
    _stage.addEventListener(_scope, AppEvent::SHOW_NAVIGATION, [this](Event&) { addMenu(); });
    _stage.on<AppEvent>(_scope, AppEvent::SHOW_PRODUCT, [this](AppEvent& e) { onShowProduct(e); });
    _stage.on<AppEvent>(_scope, AppEvent::SHOW_PRODUCT_WITH_ORDER,
                        [this](AppEvent& e) { onShowProduct(e); });
    _stage.on<AppEvent>(_scope, AppEvent::ACTION_SELECTED, [this](AppEvent& e) {
        if (e.action()) actionSelected(*e.action());
    });
    _stage.on<AppEvent>(_scope, AppEvent::SSO_LOGOUT, [this](AppEvent& e) { onLogout(e); });
    _stage.on<CategoryEvent>(_scope, CategoryEvent::SHOW_PRODUCTS,
                             [this](CategoryEvent& e) { onCategoryChange(e); });
    _stage.on<CategoryEvent>(_scope, CategoryEvent::SHOW_SUBCATEGORIES,
                             [this](CategoryEvent& e) { onCategoryChange(e); });

    _idleManager = &IdleManager::instance();
    _idleManager->addEventListener(_scope, IdleManager::USER_IDLE, [this](Event&) { onIdle(); });

    // Made once and kept; showContent uses it without a null check, so it has to exist before any
    // page is shown.
    _btnMenuOpen = std::make_shared<MenuButton>();
    _btnMenuOpen->addEventListener(_scope, MouseEvent::CLICK,
                                   [this](Event&) { onClickMenuButton(); });
    _btnMenuOpen->setPosition(NavigationProxy::XPOS, NavigationProxy::YPOS);

    _configFile = ConfigManager::PATH_CONFIG_FILE();

    _pullingManager = &PullingManager::instance();
    _pullingManager->addEventListener(_scope, PullingManager::COMPLETE, [this](Event&) { init(); });
    _networkMonitor = &NetworkMonitor::instance();
    _networkMonitor->start();
}

// Goes on to loadConfig only with a settings file and a granted permission. Without the file the
// set-up page is shown and the chain ends here.
void Main::init() {
    FileSystem& fs = files();
    if (!fs.exists(Root::Documents, _configFile)) {
        showContent(std::make_shared<ConfigPage>());
        return;
    }
    switch (fs.permission()) {
        case Permission::Undecided: {
            // The answer comes through the callback, so start-up goes on from there and not after
            // the switch.
            fs.requestPermission(_scope, [this](Permission answer) {
                if (answer == Permission::Granted)
                    loadConfig();
                else
                    alert(PERMISSION_REFUSED, TITLE);
            });
            break;
        }
        case Permission::Granted:
            loadConfig();
            break;
        case Permission::Refused:
            // Refused before the start: the start-up stops all the same, and
            // says why.
            alert(PERMISSION_REFUSED, TITLE);
            break;
    }
}

void Main::loadConfig() {
    try {
        auto bytes = files().read(Root::Documents, _configFile);
        if (!bytes) throw ConfigError("the settings file cannot be read");
        ConfigManager::instance().initFromBytes(*bytes);
    } catch (const ConfigError& e) {
        log(u"loadConfig: "_s + QString::fromUtf8(e.what()));
        alert(CONFIG_NOT_LOADED, TITLE);
        // Without usable settings the kiosk could only wait on its loading
        // screen; the set-up page lets the staff mend them on the device.
        showContent(std::make_shared<ConfigPage>());
        return;
    }
    // Asked only after initFromBytes, when the settings have been taken in.
    if (ConfigManager::signal()) _signalManager = &SignalRManager::instance();
    loadMasterData();
}

// The entry point for the first start and for each reset. Clearing both scopes first drops the
// listeners, tweens and retry timer of a load still under way, so that two loads do not run side
// by side.
void Main::loadMasterData() {
    _loadScope.clear();
    _loadRetry.clear();
    // A reset during a load finds the old bar still on the stage; it has to go before the pointer
    // is replaced.
    if (_mainLoadingBar) {
        removeFromStage(_mainLoadingBar.get());
    }
    _mainLoadingBar = std::make_shared<MainLoadingBar>();
    _mainLoadingBar->setInfoText(L::i18n(Index::LABEL_LOADING_PRODUCTS).toUpper());
    _mainLoadingBar->setAlpha(0);
    layOnTop(_mainLoadingBar);
    // The fetch waits until the bar is fully shown: 0.5 s of delay plus 0.5 s of fading, about a
    // second after the call.
    tween::to(_loadScope, *_mainLoadingBar, 0.5,
              tween::Vars({{"alpha", 1}}).delay(0.5).ease(tween::ease::quadOut).onComplete([this] {
                  _apiMasterData = &ApiMasterData::instance();
                  _apiMasterData->setAlertsShown(true);
                  _apiMasterData->addEventListener(_loadScope, AppEvent::LOADING_COMPLETE,
                                                   [this](Event&) {
                                                       _loadScope.clear();
                                                       // A retry left pending would look at the status
                                                       // after the load is done and could fetch everything
                                                       // again.
                                                       _loadRetry.clear();
                                                       _apiMasterData->setAlertsShown(true);
                                                       loadAssets();
                                                   });
                  _apiMasterData->fetch(MasterDataModeEnum::LOAD_ALL);
                  // Without a branch nothing was asked for, and nothing is retried.
                  if (_apiMasterData->status() == DorvLoaderStatus::BUSY) {
                      // Each new load starts its series of pauses from the beginning.
                      _loadPause.reset();
                      watchLoad();
                  }
              }));
}

// Arms one check, which arms the next, so the chain goes on until _loadRetry is cleared by a
// finished load or a new one. The check reads _apiMasterData, which endStartup sets to null, so
// the timer must be gone by then.
void Main::watchLoad() {
    auto& scheduler = platform::Context::current().scheduler();
    scheduler.callLater(_loadRetry, _loadPause.next(), [this] {
        // A load still under way is given the next pause too.
        if (_apiMasterData->status() != DorvLoaderStatus::BUSY) {
            // Its failure was shown once; the retries only log theirs.
            log(u"master data not loaded: trying again"_s);
            // Stays off for the later retries as well; a finished load or a new one switches it on
            // again.
            _apiMasterData->setAlertsShown(false);
            _apiMasterData->fetch(MasterDataModeEnum::LOAD_ALL);
        }
        watchLoad();
    });
}

// Both listeners are attached before start, so an event sent during that call is not missed.
void Main::loadAssets() {
    const QString label = L::i18n(Index::LABEL_LOADING_ASSETS).toUpper();
    _mainLoadingBar->setInfoText(label);
    _assetManager = &AssetManager::instance();
    _assetManager->on<AssetEvent>(
        _loadScope, AssetEvent::ASSETS_PROGRESS, [this, label](AssetEvent& e) {
            _mainLoadingBar->tfInfo()->setText(label + " " + QString::number(qRound(e.progress())) +
                                               "%");
        });
    _assetManager->addEventListener(_loadScope, AssetEvent::ASSETS_LOADED, [this](Event&) {
        // Must come before the fade, which lives in the same scope and would be killed with it. It
        // also ends the progress listener, which uses the loading bar that endStartup lets go.
        _loadScope.clear();
        tween::to(_loadScope, *_mainLoadingBar, 0.3,
                  tween::Vars({{"alpha", 0}}).ease(tween::ease::quadIn).onComplete([this] {
                      endStartup();
                  }));
    });

    // Each product's list and detail pictures, then every category's.
    std::vector<Asset> details;
    const auto& products = ProductModel::instance().products();
    // The list holds pointers into this vector. Room for one entry per product keeps it from
    // growing in the loop, which would move the entries and leave those pointers dangling.
    details.reserve(products.size());
    std::vector<const IAsset*> list;
    for (const ProductPtr& p : products) {
        details.emplace_back(p->id(), p->getDetailFileUrl(), p->getDetailFileName());
        list.push_back(p.get());
        list.push_back(&details.back());
    }
    // With 3 products and 2 categories the list has 3 * 2 + 2 = 8 entries.
    for (const CategoryPtr& c : CategoryModel::instance().categories()) list.push_back(c.get());
    _assetManager->start(list);
}

// Runs after the first load and again after each reset. What is attached to _scope lasts for the
// run, so _startedOnce keeps a second pass from attaching it twice, while the visible state is set
// each time.
void Main::endStartup() {
    if (!_startedOnce) {
        _stage.addEventListener(_scope, MouseEvent::MOUSE_MOVE,
                                [this](Event&) { _idleManager->reset(); });
    }
    removeFromStage(_mainLoadingBar.get());
    _mainLoadingBar.reset();
    _apiMasterData = nullptr;
    _assetManager = nullptr;
    // The path is not needed for a reset, which starts at loadMasterData and does not read the
    // settings file.
    _configFile.clear();

    _naviProxy = &NavigationProxy::instance();
    if (!_startedOnce)
        _naviProxy->init(_scope.guard([this](const ActionEnum& a) { actionSelected(a); }));
    _naviProxy->setVisible(true);

    RFIDManager& tags = RFIDManager::instance();
    if (!_startedOnce) {
        tags.init(_scope.guard([this](bool on) { toggleLoadingCover(on); }));
        tags.on<AppEvent>(_scope, AppEvent::SHOW_PRODUCT,
                          [this](AppEvent& e) { onShowProduct(e); });
    }

    _btnMenuOpen->setVisible(true);
    _btnMenuOpen->setAlpha(1);
    layOnTop(_btnMenuOpen);
    _startedOnce = true;
    showContent(std::make_shared<EntryPage>());
}

// Replaces the current page; a null page changes nothing. The old page is dropped before the new
// one is added, so Main holds at most one page from here.
void Main::showContent(std::shared_ptr<DisplayObject> page) {
    if (!page) return;
    if (dynamic_cast<EntryPage*>(page.get()))
        _btnMenuOpen->startRipple();
    else
        _btnMenuOpen->stopRipple();
    // The view may have been taken off or moved elsewhere, so it is removed only while it is still
    // a child of Main.
    if (_visibleView && _visibleView->parent() == this) removeChild(_visibleView.get());
    _visibleView = std::move(page);
    log(u"showContent: "_s + className(*_visibleView));
    addChild(_visibleView);
}

// An open product page is closed first and the menu follows after MENU_DELAY_SECONDS; otherwise
// the menu opens at once.
void Main::onClickMenuButton() {
    if (auto page = _stage.getChildByName(ProductPage::NAME)) {
        _stage.removeChild(page.get());
        tween::delayedCall(_scope, MENU_DELAY_SECONDS, [this] { openMenu(); });
        return;
    }
    openMenu();
}

void Main::openMenu() {
    // The proxy is null until the first start-up has ended, and until then there is no menu to
    // open.
    if (!_naviProxy) return;
    layOnTop(_naviProxy->view());
    // Laid after the navigation view, so the button is above it while it fades out.
    layOnTop(_btnMenuOpen);
    fadeMenuButton(0);
    if (auto* games = dynamic_cast<EntertainmentPage*>(_visibleView.get())) games->stopGame();
}

void Main::fadeMenuButton(double alpha) {
    tween::to(_scope, *_btnMenuOpen, 0.5, tween::Vars({{"autoAlpha", alpha}}));
}

// Closes the navigation view if it is open and brings the menu button back. Called before a page
// change, so the new page is not left under the menu.
void Main::addMenu() {
    if (_naviProxy && _naviProxy->view()->parent())
        _naviProxy->view()->parent()->removeChild(_naviProxy->view().get());
    fadeMenuButton(1);
}

// Closes the navigation view as addMenu does, but fades the button out, which leaves neither of
// them showing.
void Main::removeMenu() {
    if (_naviProxy && _naviProxy->view()->parent())
        _naviProxy->view()->parent()->removeChild(_naviProxy->view().get());
    layOnTop(_btnMenuOpen);
    fadeMenuButton(0);
}

// Closes the menu and shows the page for an action. Without a factory it returns before addMenu,
// so an open menu stays open.
void Main::actionSelected(const ActionEnum& action) {
    // Actions are compared by address, so callers must pass the ActionEnum constant itself; a copy
    // would not match. With a customer present the dashboard takes the place of the registered
    // login page.
    if (&action == &ActionEnum::MY_KORVELS && ConfigManager::instance().customer) {
        addMenu();
        showContent(std::make_shared<Dashboard>());
        return;
    }
    ActionEnum::PageFactory factory = action.page();
    if (!factory) {
        log(u"actionSelected: no page for action "_s + QString::number(action.id));
        return;
    }
    addMenu();
    showContent(factory());
}

// Both category events close the menu, but only SHOW_SUBCATEGORIES changes the page here.
void Main::onCategoryChange(CategoryEvent& e) {
    addMenu();
    if (e.type() == CategoryEvent::SHOW_SUBCATEGORIES)
        showContent(std::make_shared<CategoryPage>(e.id(), e.backAction()));
}

void Main::onLogout(AppEvent& e) {
    // Cleared before actionSelected, which would otherwise answer MY_KORVELS with the dashboard.
    // Without an action the current page stays.
    ConfigManager::instance().customer.reset();
    if (!e.action()) return;
    if (_naviProxy) _naviProxy->selectActionButton(*e.action());
    actionSelected(*e.action());
}

// Serves the stage's two product events and the tag reader's. An empty id means that
// identification failed and gives a timed notice instead of a product page.
void Main::onShowProduct(AppEvent& e) {
    if (!e.productId().isEmpty()) {
        showProduct(e.type(), e.productId());
        return;
    }
    log(u"show failed identification"_s);
    if (auto old = _stage.getChildByName(NOTICE_NAME)) _stage.removeChild(old.get());
    auto notice = makeNotice(L::i18n(Index::DIALOG_ERROR_API_PRODUCT_IDENTIFICATION));
    notice->setName(NOTICE_NAME);
    layOnTop(notice);
    // The timer holds only a weak pointer to its own notice. If a second failure replaces the
    // notice early, the first timer finds its own gone or without a parent and leaves the new one
    // alone.
    std::weak_ptr<DisplayObject> weak = notice;
    tween::delayedCall(_scope, NOTICE_SECONDS, [weak] {
        auto n = weak.lock();
        if (n && n->parent()) n->parent()->removeChild(n.get());
    });
}

// The event type picks the source: SHOW_PRODUCT takes the plate's product, any other type the
// product record. The id is used only in the log. An old product page is removed first, even when
// no new one can be made.
void Main::showProduct(const QString& type, const QString& id) {
    if (auto old = _stage.getChildByName(ProductPage::NAME)) _stage.removeChild(old.get());
    std::shared_ptr<ProductPage> page;
    if (type == AppEvent::SHOW_PRODUCT) {
        auto product = ApiPlate::instance().product();
        if (!product) {
            log(u"showProduct: no plate product for "_s + id);
            return;
        }
        page = std::make_shared<ProductPage>(product, false);
    } else {
        auto product = ApiProduct::instance().product();
        if (!product) {
            log(u"showProduct: no product record for "_s + id);
            return;
        }
        page = std::make_shared<ProductPage>(product, true);
    }
    page->setName(ProductPage::NAME);
    page->setCallback([](ProductPage& p) {
        if (p.parent()) p.parent()->removeChild(&p);
    });
    layOnTop(page);
    // Raised again because the page has just been laid over it; the button must stay within reach
    // to close the page and open the menu.
    layOnTop(_btnMenuOpen);
}

// The bar is made on first use and kept for later ones. Switching off when it is not on the stage
// does nothing.
void Main::toggleLoadingCover(bool on) {
    if (on) {
        if (!_loadingBar) _loadingBar = std::make_shared<LoadingBar>(true);
        layOnTop(_loadingBar);
    } else if (_loadingBar && _loadingBar->parent() == &_stage) {
        _stage.removeChild(_loadingBar.get());
    }
}

void Main::onIdle() {
    if (_naviProxy) _naviProxy->isIdle();
    // An entry page that is already showing is left as it is and not built again.
    if (!dynamic_cast<EntryPage*>(_visibleView.get())) showContent(std::make_shared<EntryPage>());
}

// Ends the customer's session and empties the view, then loads the data again. The button and the
// navigation stay hidden until endStartup shows them, since there is no page behind them
// meanwhile.
void Main::onReset() {
    ConfigManager::instance().customer.reset();
    if (_visibleView && _visibleView->parent() == this) removeChild(_visibleView.get());
    _visibleView.reset();
    L::instance().setLocale();
    _btnMenuOpen->setVisible(false);
    if (_naviProxy) _naviProxy->setVisible(false);
    loadMasterData();
}

// Removes the object from whatever parent it has; null or an object without a parent is accepted.
void Main::removeFromStage(DisplayObject* object) {
    if (object && object->parent()) object->parent()->removeChild(object);
}

// Use this for whatever goes over the page: it adds the object to the stage and then raises the
// alerts, which would otherwise end up beneath it. With no alert port, or one of another type, the
// cast gives null and nothing is raised.
void Main::layOnTop(const std::shared_ptr<DisplayObject>& object) {
    _stage.addChild(object);
    auto* port = Context::current().findPort<device::AlertPort>();
    if (auto* alerts = dynamic_cast<device::StageAlertPort*>(port)) alerts->raise();
}

}  // namespace shell

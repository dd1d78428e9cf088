/*
 * Drives the kiosk's root object through its start-up and then through daily use, with fake ports
 * and virtual time. The start-up cases put permission, settings file and back-end answers in place
 * before the start, then follow the chain from the probe over settings, master data and pictures
 * to the entry page. The later cases begin on that page and raise events, taps, plate reads and
 * pauses, then look at the page shown, the stage order and the single instances. Time moves in two
 * ways: advance leaves requests unanswered, while run and runUntil also serve them, so the choice
 * between them decides what a check can see.
 */
#include "support/ShellFixture.h"

#include "core/IdleManager.h"
#include "core/enum/ActionEnum.h"
#include "core/enum/LanguageEnum.h"
#include "core/event/AppEvent.h"
#include "core/event/CategoryEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/RFIDManager.h"
#include "data/api/ApiPlate.h"
#include "data/api/ApiProduct.h"
#include "data/models/vo/Customer.h"
#include "games/EntertainmentPage.h"
#include "games/GamePage.h"
#include "games/components/GameItem.h"
#include "games/gamelib/IGame.h"
#include "hub/SignalRManager.h"
#include "views/Pages.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/MainLoadingBar.h"
#include "views/components/order/CategoryItem.h"
#include "views/components/wheel/MenuButton.h"
#include "views/periphery/BrowserPage.h"
#include "views/proxies/NavigationProxy.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;
using namespace hub;
using namespace views;
using namespace games;
using namespace shell;
using namespace std::chrono_literals;

using platform::io::Permission;
using platform::io::Root;
using testsupport::ShellTest;

namespace {

// Compared as a prefix of the loading screen's text, so the checks hold whatever follows it.
const QString kLoadingProducts = u"PRODUKTE WERDEN GELADEN"_s;

// Leaves the start to each case, as the permission, the settings file and the answers have to be
// in place before it.
class MainStartTest : public ShellTest {};

TEST_F(MainStartTest, NothingIsShownUntilTheApplicationModeIsRead) {
    writeGoodSettings();
    start();
    advance(60000ms);  // no answers: offline
    EXPECT_EQ(visible(), "");
    EXPECT_FALSE(main->mainLoadingBar());
    // The request did go out, so the blank screen comes from waiting for the answer and not from a
    // start that never ran.
    EXPECT_GE(http->count(), 1u);  // the probe
}

TEST_F(MainStartTest, WithoutASettingsFileTheSetUpPageIsTheOnlyScreen) {
    start();
    run(5000ms);
    EXPECT_EQ(visible(), "ConfigPage");
    EXPECT_FALSE(main->mainLoadingBar());
    EXPECT_FALSE(onStage(main->menuButton().get()));
    EXPECT_FALSE(main->menuButton()->rippleTimerRunning());
    EXPECT_EQ(masterDataRequests, 0);
    // findSingle looks an instance up without making it, so it can show that none exists;
    // instance() would create the very object in question.
    EXPECT_FALSE(context.findSingle<RFIDManager>());
    // After a complete start-up a movement arms the idle timer. This one has stopped at the set-up
    // page, so movements must leave the timer alone.
    stage.pointerMove({100, 100});
    stage.pointerMove({200, 200});
    EXPECT_FALSE(IdleManager::instance().running());
    EXPECT_TRUE(openAlerts().empty());
}

TEST_F(MainStartTest, ARefusedPermissionAlertsAndStopsBeforeTheSettingsAreRead) {
    struct Case {
        const char* label;
        Permission start;
        Permission answer;
        // How often the user is asked: once while the permission is undecided, and not at all when
        // it was refused before the start.
        int requests;
    };
    const Case cases[] = {
        {"refused at the prompt", Permission::Undecided, Permission::Refused, 1},
        {"refused before the start", Permission::Refused, Permission::Refused, 0}};
    for (const Case& c : cases) {
        // The new run comes before the fakes are set up, so the single alert counted below belongs
        // to this case alone.
        freshRun();
        files->setPermission(c.start);
        files->setAnswer(c.answer);
        writeGoodSettings();
        start();
        run(2000ms);
        ASSERT_EQ(openAlerts().size(), 1u) << c.label;
        EXPECT_EQ(openAlerts()[0].title, "Achtung") << c.label;
        EXPECT_EQ(openAlerts()[0].message, "File Permission kann nicht abgelehnt werden")
            << c.label;
        EXPECT_EQ(files->permissionRequests(), c.requests) << c.label;
        EXPECT_FALSE(main->mainLoadingBar()) << c.label;
        EXPECT_EQ(visible(), "") << c.label;
        // The settings file is present and good, so a null restaurant shows that it was not read.
        EXPECT_EQ(ConfigManager::instance().restaurant, nullptr) << c.label;
    }
}

// The grant arrives as the answer to a prompt, so the start-up has to wait for it and then carry
// on by itself. The count of one shows that the prompt was really used.
TEST_F(MainStartTest, AnUndecidedPermissionThatIsGrantedGoesOn) {
    files->setPermission(Permission::Undecided);
    files->setAnswer(Permission::Granted);
    startToEntryPage();
    EXPECT_EQ(files->permissionRequests(), 1);
    EXPECT_TRUE(openAlerts().empty());
}

TEST_F(MainStartTest, ASettingsFileThatCannotBeUsedAlertsAndOpensTheSetUpPage) {
    struct Case {
        const char* label;
        // Puts the unusable file in place. The test passes itself in, so the lambdas of the table
        // need no capture.
        std::function<void(ShellTest&)> write;
    };
    // The rows fail at different stages: text that does not parse, valid JSON whose branch is
    // unknown, and a directory under the file's name, which exists but cannot be read as a file. A
    // missing file is a separate matter, as it opens the set-up page without an alert.
    const Case cases[] = {
        {"not JSON", [](ShellTest& t) { t.writeSettings("{restaurant: Probenau"); }},
        {"no known branch",
         [](ShellTest& t) { t.writeSettings(R"({"restaurant": "Atlantis", "seatNumber": "5"})"); }},
        {"unreadable",
         [](ShellTest& t) { t.files->mkdir(Root::Documents, ConfigManager::PATH_CONFIG_FILE()); }},
    };
    for (const Case& c : cases) {
        freshRun();
        c.write(*this);
        start();
        // Twenty seconds leave ample room for a start-up that carried on to send its master-data
        // request, which gives the zero below its meaning.
        run(20000ms);
        ASSERT_EQ(openAlerts().size(), 1u) << c.label;
        EXPECT_EQ(openAlerts()[0].title, "Achtung") << c.label;
        EXPECT_EQ(openAlerts()[0].message, "config_dorv.txt konnte nicht geladen werden")
            << c.label;
        // The start-up goes no further: the staff mend the settings on the device.
        EXPECT_EQ(visible(), "ConfigPage") << c.label;
        // The loading screen may have been made by now, but it must not be on the stage.
        EXPECT_FALSE(main->mainLoadingBar() && onStage(main->mainLoadingBar().get())) << c.label;
        EXPECT_EQ(masterDataRequests, 0) << c.label;
    }
}

TEST_F(MainStartTest, TheLoadingScreenFadesInAndTheMasterDataGoOutWhenItHasFadedIn) {
    writeGoodSettings();
    start();
    // The wait ends as soon as the loading screen exists, so the times below are counted from its
    // first appearance, when it is still transparent.
    ASSERT_TRUE(runUntil([&] { return main->mainLoadingBar() != nullptr; }));
    auto bar = main->mainLoadingBar();
    EXPECT_TRUE(onStage(bar.get()));
    EXPECT_DOUBLE_EQ(bar->alpha(), 0);
    EXPECT_TRUE(bar->infoText().startsWith(kLoadingProducts));
    advance(490ms);
    EXPECT_DOUBLE_EQ(bar->alpha(), 0);  // the delay
    EXPECT_EQ(masterDataRequests, 0);
    // Together with the 490 ms before, this reaches 1010 ms, by which time both the delay and the
    // fade must be over.
    advance(520ms);
    EXPECT_DOUBLE_EQ(bar->alpha(), 1);
    // advance only moves time; the waiting request reaches the fake back-end, and its counter,
    // through this call.
    serve();
    EXPECT_EQ(masterDataRequests, 1);
}

TEST_F(MainStartTest, PicturesAreLoadedWithProgressAndTheEntryPageFollows) {
    std::vector<QString> infoLines;
    // Spreads the answers out so that the text passes through its steps. Answered all together,
    // the pictures could go by without a 20% line to catch.
    onePictureAtATime = true;
    writeGoodSettings();
    start();
    // The condition is tested again and again during the wait, so it also serves as a sampler. A
    // text is stored only when it differs from the last one, which leaves the sequence of texts in
    // order.
    ASSERT_TRUE(runUntil([&] {
        if (auto bar = main->mainLoadingBar()) {
            const QString t = bar->tfInfo()->text();
            if (infoLines.empty() || infoLines.back() != t) infoLines.push_back(t);
        }
        return visible() == "EntryPage";
    }));
    // Two products with list and detail pictures, one category.
    EXPECT_EQ(pictureRequests, 5);
    EXPECT_EQ(files->files(Root::Storage).size(), 5);
    // The cache counts a finished download as done once the next one ends.
    const QString label = L::i18n(Index::LABEL_LOADING_ASSETS).toUpper();
    ASSERT_FALSE(infoLines.empty());
    // Five pictures are worth 20% each, and the last one to end is not yet counted, so the final
    // text is 4 / 5 = 80% and not 100%.
    EXPECT_EQ(infoLines.back(), label + " 80%");
    EXPECT_TRUE(std::find(infoLines.begin(), infoLines.end(), label + " 20%") != infoLines.end());
    EXPECT_FALSE(main->mainLoadingBar());
    EXPECT_FALSE(onStage(u"mcMainLoadingBar"_s));
    // The menu button lies on top, with the ripple of the entry page.
    EXPECT_TRUE(onStage(main->menuButton().get()));
    EXPECT_TRUE(main->menuButton()->rippleTimerRunning());
    EXPECT_TRUE(context.findSingle<RFIDManager>());
    EXPECT_TRUE(context.findSingle<NavigationProxy>());
    EXPECT_TRUE(logContains("*** showContent: EntryPage"));
}

TEST_F(MainStartTest, CachedPicturesOrAnEmptyMenuEndThePicturesStepAtOnce) {
    struct Case {
        const char* label;
        bool emptyMenu;
    };
    // Both cases leave nothing to download: either the files are already in storage, or the menu
    // names none.
    for (const Case& c : {Case{"all cached", false}, Case{"empty menu", true}}) {
        freshRun();
        if (c.emptyMenu) {
            menu["products"] = QJsonArray{};
            menu["categories"] = QJsonArray{};
        } else {
            // These must be the names under which the sample menu's five pictures are stored; a
            // name that did not match would lead to a download and spoil the count of zero.
            for (const char* f : {"p1.jpg", "p1_detail.jpg", "p2.jpg", "p2_detail.jpg", "c1.jpg"})
                files->write(Root::Storage, f, picture());
        }
        writeGoodSettings();
        start();
        ASSERT_TRUE(runUntil([&] { return masterDataRequests > 0; })) << c.label;
        // The clock is read once the master data have been asked for, so the limit of 400 ms
        // covers the pictures step and the fade-out, and not the earlier part of the start-up.
        const double loaded = scheduler().now();
        ASSERT_TRUE(runUntil([&] { return visible() == "EntryPage"; }, 2000ms)) << c.label;
        // The fade-out (0.3 s) and a frame or two.
        EXPECT_LE(scheduler().now() - loaded, 400) << c.label;
        EXPECT_EQ(pictureRequests, 0) << c.label;
    }
}

TEST_F(MainStartTest, AFailedFirstLoadIsTriedAgainWithAGrowingPauseAndAlertsOnce) {
    // The retry belongs to the master data and not to the hub, so the whole course has to be the
    // same with and without it.
    for (bool hub : {false, true}) {
        SCOPED_TRACE(hub ? "hub on" : "hub off");
        freshRun();
        hubOn = hub;
        masterDataStatus = 500;
        writeGoodSettings();
        start();
        ASSERT_TRUE(runUntil([&] { return masterDataRequests == 1; }));
        run(1000ms);
        EXPECT_EQ(openAlerts().size(), 1u);
        EXPECT_TRUE(main->mainLoadingBar());
        // Tried again after about 10, 20 and 40 s (a fifth either way).
        run(12500ms);
        // 1 s and 12.5 s make 13.5 s since the first request. The longest first pause is 12 s, so
        // the second request is out; the third cannot come before 8 + 16 = 24 s.
        EXPECT_EQ(masterDataRequests, 2);
        run(24500ms);
        // At 38 s the third request is out even with the longest pauses, 12 + 24 = 36 s, while the
        // fourth comes at 8 + 16 + 32 = 56 s at the earliest.
        EXPECT_EQ(masterDataRequests, 3);
        EXPECT_TRUE(logContains("master data not loaded: trying again"));
        EXPECT_EQ(openAlerts().size(), 1u) << "the failure is shown once, not at every retry";
        EXPECT_EQ(visible(), "");
        masterDataStatus = 200;
        // The third pause lasts 48 s at most, so a minute has room for the fourth request, the
        // pictures and the fade-out.
        ASSERT_TRUE(runUntil([&] { return visible() == "EntryPage"; }, 60000ms));
        EXPECT_EQ(masterDataRequests, 4);
        run(20min);
        // The bound lies above four because requests other than retries may fall into these 20
        // minutes. Pauses that went on doubling would add at least three, after about 80, 240 and
        // 560 s, and so exceed it.
        EXPECT_LE(masterDataRequests, 6) << "no retry after the load succeeded";
    }
}

TEST_F(MainStartTest, WithTheHubOnTheHubAdapterIsTakenAfterTheSettings) {
    hubOn = true;
    writeGoodSettings();
    start();
    ASSERT_TRUE(runUntil([&] { return main->mainLoadingBar() != nullptr; }));
    // The loading screen comes after the settings have been read, so the adapter must exist by the
    // time it appears.
    EXPECT_TRUE(context.findSingle<SignalRManager>());
}

// Gives its cases a finished start-up and short ways to raise what the pages, the wheel and the
// plate reader would raise.
class MainRunTest : public ShellTest {
protected:
    // Runs the whole start-up, so a derived fixture that changes the menu or the answers must do
    // so before it calls this.
    void SetUp() override { startToEntryPage(); }
    // Looks the page up at each call, since an earlier event may have replaced it.
    void dispatchOnPage(Event& e) { main->visibleView()->dispatchEvent(e); }
    void select(const ActionEnum& a) {
        // The last argument lets the event bubble: it starts on the page, and the root object
        // above hears it only if it travels up.
        AppEvent e(AppEvent::ACTION_SELECTED, &a, true);
        dispatchOnPage(e);
    }
    NavigationProxy& wheel() { return NavigationProxy::instance(); }
    // Open means that the view hangs directly on the stage. Its visible flag is a different
    // matter: a reset turns that off for the time of the reload.
    bool menuOpen() { return wheel().view()->parent() == &stage; }
    void showNotIdentified() {
        // An event without a product id stands for a plate that could not be identified and brings
        // the notice; with an id it opens the product page.
        AppEvent e(AppEvent::SHOW_PRODUCT);
        RFIDManager::instance().dispatchEvent(e);
    }
    int notices() {
        int n = 0;
        // Goes through all children, where a lookup by name would give just one, so a notice left
        // behind by its successor is counted too.
        for (const auto& c : stage.children()) n += c->name() == Main::NOTICE_NAME;
        return n;
    }
};

TEST_F(MainRunTest, ActionsOpenTheirPagesAndTheCustomerActionDependsOnALogin) {
    const std::pair<const ActionEnum*, const char*> rows[] = {
        {&ActionEnum::ORDER, "CategoryPage"},
        {&ActionEnum::PLATE_PRICES, "PlatePricesPage"},
        {&ActionEnum::ENTERTAINMENT, "EntertainmentPage"},
        {&ActionEnum::GUARANTY, "GuaranteePage"},
        {&ActionEnum::LOCATIONS, "LocationsPage"},
        {&ActionEnum::BRISAL, "BrisalPage"},
        {&ActionEnum::BROWSER_FAVORITES, "BrowserFavoritesPage"},
        {&ActionEnum::CONFIG, "ConfigPage"},
        {&ActionEnum::MY_KORVELS, "LoginPage"},
    };
    // No customer is set while the table runs, so its last row ends at the login page. The same
    // action is raised again below with a customer.
    for (const auto& [row, page] : rows) {
        select(*row);
        EXPECT_EQ(visible(), page);
        // One child means that the previous page was taken out; pages must not pile up under the
        // root.
        EXPECT_EQ(main->numChildren(), 1);
    }
    ConfigManager::instance().customer = std::make_shared<Customer>(u"token"_s);
    select(ActionEnum::MY_KORVELS);
    EXPECT_EQ(visible(), "Dashboard");
    // A row without a page leaves the page as it is.
    select(ActionEnum::CHAT);
    EXPECT_EQ(visible(), "Dashboard");
}

TEST_F(MainRunTest, TheRippleRunsOnTheEntryPageOnly) {
    EXPECT_TRUE(main->menuButton()->rippleTimerRunning());
    select(ActionEnum::CONFIG);
    EXPECT_FALSE(main->menuButton()->rippleTimerRunning());
    // A direct call with a newly made page has to restart the ripple just as the page change of
    // the start-up did.
    main->showContent(std::make_shared<EntryPage>());
    EXPECT_TRUE(main->menuButton()->rippleTimerRunning());
    advance(MenuButton::RIPPLE_INTERVAL);
    EXPECT_EQ(main->menuButton()->ripplesPlayed(), 1);
    select(ActionEnum::ORDER);
    // Three intervals would bring three more ripples if the timer ran on; the count has to stay at
    // one.
    advance(3 * MenuButton::RIPPLE_INTERVAL);
    EXPECT_EQ(main->menuButton()->ripplesPlayed(), 1);
}

TEST_F(MainRunTest, TheMenuButtonOpensTheWheelAtOnceOrAfterTheProductPageHasGone) {
    tapAt({NavigationProxy::XPOS, NavigationProxy::YPOS});
    EXPECT_TRUE(menuOpen());
    // The button lies directly above the wheel, so it stays in sight while it fades out.
    EXPECT_EQ(stage.getChildIndex(main->menuButton().get()),
              stage.getChildIndex(wheel().view().get()) + 1);
    advance(600ms);
    EXPECT_FALSE(main->menuButton()->visible());  // faded out with auto-alpha
    // Closing without an action brings the button back.
    wheel().close();
    EXPECT_FALSE(menuOpen());
    advance(600ms);
    EXPECT_TRUE(main->menuButton()->visible());
    EXPECT_DOUBLE_EQ(main->menuButton()->alpha(), 1);

    // With a tag product page on top: the page goes and the menu opens 0.3 s later.
    auto page = std::make_shared<ProductPage>(nullptr);
    page->setName(ProductPage::NAME);
    stage.addChild(page);
    // Adding the button again moves it above the page, so that the tap reaches it and not the
    // page.
    stage.addChild(main->menuButton());
    tapAt({NavigationProxy::XPOS, NavigationProxy::YPOS});
    EXPECT_FALSE(onStage(page.get()));
    EXPECT_FALSE(menuOpen());
    // The two steps end at 290 and 310 ms and so bracket the pause of 0.3 s from both sides.
    advance(290ms);
    EXPECT_FALSE(menuOpen());
    advance(20ms);
    EXPECT_TRUE(menuOpen());
}

TEST_F(MainRunTest, OpeningTheMenuOverTheGamesListRebuildsAnOpenGamePageAtItsIntro) {
    select(ActionEnum::ENTERTAINMENT);
    auto games = std::dynamic_pointer_cast<EntertainmentPage>(main->visibleView());
    ASSERT_TRUE(games);
    // Without a game page the menu's opening changes nothing on the list.
    tapAt({NavigationProxy::XPOS, NavigationProxy::YPOS});
    EXPECT_FALSE(games->gamePage());
    wheel().close();
    advance(600ms);

    const auto& tile = *games->tiles()[1];
    // The tile's centre is given in its own coordinates and has to be turned into stage
    // coordinates, which a tap takes.
    tapAt(tile.localToGlobal({tile.width() / 2, tile.height() / 2}));
    // Holding the old page past its removal keeps its address in use, so a different pointer later
    // on can only mean a newly made page.
    auto first = games->gamePage();
    ASSERT_TRUE(first);
    auto firstGame = first->game();
    tapAt({640, 682});  // Start
    EXPECT_EQ(first->state(), GamePage::State::Playing);

    tapAt({NavigationProxy::XPOS, NavigationProxy::YPOS});
    ASSERT_TRUE(games->gamePage());
    EXPECT_NE(games->gamePage(), first);
    EXPECT_NE(games->gamePage()->game(), firstGame);
    // The id is the same though the game object is another: the rebuild keeps the guest's choice
    // and drops the round in progress.
    EXPECT_EQ(games->gamePage()->game()->gameId(), firstGame->gameId());
    EXPECT_EQ(games->gamePage()->state(), GamePage::State::Intro);
    EXPECT_FALSE(onStage(first.get()));
}

TEST_F(MainRunTest, TheWheelHandsItsActionOverAFrameAfterClosing) {
    tapAt({NavigationProxy::XPOS, NavigationProxy::YPOS});
    wheel().choose(ActionEnum::LOCATIONS);
    // No time has passed since the choice, so the old page still stands. The 40 ms that follow let
    // the frame come in which the action is handed over.
    EXPECT_EQ(visible(), "EntryPage");
    advance(40ms);
    EXPECT_EQ(visible(), "LocationsPage");
    EXPECT_FALSE(menuOpen());
    EXPECT_EQ(wheel().selectedAction(), &ActionEnum::LOCATIONS);
}

TEST_F(MainRunTest, CategoryEventsOpenASubcategoryPageOrOnlyShowTheMenuButton) {
    CategoryEvent products(CategoryEvent::SHOW_PRODUCTS, "c1");
    dispatchOnPage(products);
    EXPECT_EQ(visible(), "EntryPage");
    CategoryEvent sub(CategoryEvent::SHOW_SUBCATEGORIES, "c1", true);
    dispatchOnPage(sub);
    auto page = std::dynamic_pointer_cast<CategoryPage>(main->visibleView());
    ASSERT_TRUE(page);
    // The same category once more, now from the subcategory page itself: a new page must be made
    // even so, and the old one must lose its parent.
    CategoryEvent again(CategoryEvent::SHOW_SUBCATEGORIES, "c1", false);
    dispatchOnPage(again);
    EXPECT_NE(main->visibleView(), page);
    EXPECT_FALSE(page->parent());
}

TEST_F(MainRunTest, LogoutForgetsTheGuestMarksTheActionAndOpensItsPage) {
    ConfigManager::instance().customer = std::make_shared<Customer>(u"token"_s);
    // The action travels inside the logout event, so this one event clears the customer, marks the
    // wheel and chooses the next page.
    AppEvent e(AppEvent::SSO_LOGOUT, &ActionEnum::ORDER, true);
    dispatchOnPage(e);
    EXPECT_FALSE(ConfigManager::instance().customer);
    EXPECT_EQ(wheel().selectedAction(), &ActionEnum::ORDER);
    EXPECT_EQ(visible(), "CategoryPage");
}

TEST_F(MainRunTest, ASecondNotIdentifiedNoticeReplacesTheFirstAndEachGoesAfter3s) {
    showNotIdentified();
    EXPECT_EQ(notices(), 1);
    auto first = stage.getChildByName(Main::NOTICE_NAME);
    advance(2000ms);
    showNotIdentified();
    EXPECT_EQ(notices(), 1);
    auto second = stage.getChildByName(Main::NOTICE_NAME);
    EXPECT_NE(first, second);
    EXPECT_FALSE(onStage(first.get()));
    // Counted from the first notice, the second one came at 2 s and ends at 5 s. The checks fall
    // at 3.1 and 5.1 s, so a timer of the replaced notice that removed its successor would show at
    // the first of them.
    advance(1100ms);  // the first notice's 3 s are over: nothing to remove
    EXPECT_EQ(notices(), 1);
    advance(2000ms);
    EXPECT_EQ(notices(), 0);
    EXPECT_TRUE(logContains("*** show failed identification"));
}

TEST_F(MainRunTest, ATagProductPageLiesOverEverythingAndItsBackButtonRemovesIt) {
    // Returns true once it has answered a request and false to leave that request to the fixture's
    // usual answers.
    extraServe = [](net::FakeHttpCall& call) {
        if (!call.request.url.contains("KaitenProducts")) return false;
        call.respond(200, QJsonDocument(product("p1", 1)).toJson());
        return true;
    };
    // The lookup has to end before the event is raised: the event carries just the id, and the
    // page shows the product held from the last plate answer.
    ASSERT_TRUE(ApiPlate::instance().fetch("043A"));
    run(100ms);
    ASSERT_TRUE(ApiPlate::instance().product());
    AppEvent e(AppEvent::SHOW_PRODUCT, u"p1"_s);
    RFIDManager::instance().dispatchEvent(e);
    auto page = stage.childAs<ProductPage>(ProductPage::NAME);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->product(), ApiPlate::instance().product());
    EXPECT_FALSE(page->withOrder());
    EXPECT_EQ(stage.getChildIndex(main->menuButton().get()), stage.getChildIndex(page.get()) + 1);
    // A second product replaces it.
    RFIDManager::instance().dispatchEvent(e);
    EXPECT_FALSE(onStage(page.get()));
    page = stage.childAs<ProductPage>(ProductPage::NAME);
    tapAt(page->getChildByName("btnBack")->getBounds(&stage).center());
    EXPECT_FALSE(onStage(page.get()));
    EXPECT_EQ(visible(), "EntryPage");
}

TEST_F(MainRunTest, APlateReadShowsTheCoverUntilTheLookupEndsAndReusesIt) {
    int lookups = 0;
    extraServe = [&](net::FakeHttpCall& call) {
        if (!call.request.url.contains("KaitenProducts")) return false;
        ++lookups;
        call.respond(204);
        return true;
    };
    EXPECT_FALSE(main->loadingCover());
    // The same plate twice: the second read must start a lookup of its own, yet show the cover
    // that the first one made.
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(extensions->injectTag("043A0000190380"));
        // Lets what is due happen without moving time or answering requests, so the cover can be
        // seen while the lookup is still open. The run further down then answers it.
        advance(0ms);
        ASSERT_TRUE(main->loadingCover()) << i;
        EXPECT_TRUE(onStage(main->loadingCover().get())) << i;
        EXPECT_TRUE(main->loadingCover()->turning()) << i;
        auto cover = main->loadingCover();
        run(50ms);
        EXPECT_EQ(lookups, i);
        EXPECT_FALSE(onStage(cover.get())) << i;
        EXPECT_FALSE(cover->turning()) << i;
        // A 204 names no product: the notice.
        EXPECT_EQ(notices(), 1) << i;
        EXPECT_EQ(main->loadingCover(), cover) << i;
    }
}

TEST_F(MainRunTest, IdleComesOnceAfterFourMinutesOfQuietAndBringsTheEntryPageBack) {
    int idles = 0;
    IdleManager::instance().addEventListener(IdleManager::USER_IDLE, [&](Event&) { ++idles; });
    // The timer is armed by movement and not by the page, so even ten times the limit brings
    // nothing.
    advance(10 * IdleManager::IDLE_TIME);
    EXPECT_EQ(idles, 0);  // no movement yet
    auto entry = main->visibleView();
    stage.pointerMove({300, 300});
    // One millisecond short of the limit and then exactly on it: the event comes at the limit
    // itself.
    advance(IdleManager::IDLE_TIME - 1ms);
    EXPECT_EQ(idles, 0);
    advance(1ms);
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(main->visibleView(), entry);  // the same entry page stays
    // After the event the timer stays at rest until the next movement, so three more periods add
    // nothing.
    advance(3 * IdleManager::IDLE_TIME);
    EXPECT_EQ(idles, 1);

    ConfigManager::instance().customer = std::make_shared<Customer>(u"token"_s);
    select(ActionEnum::ORDER);
    // Marks an action on the wheel, so that the null found after the time-out shows that the mark
    // was taken away.
    wheel().selectActionButton(ActionEnum::ORDER);
    stage.pointerMove({310, 300});
    advance(IdleManager::IDLE_TIME);
    EXPECT_EQ(idles, 2);
    EXPECT_EQ(visible(), "EntryPage");
    // Coming from another page, the time-out makes a new entry page; above, with the entry page
    // already shown, it kept the old one.
    EXPECT_NE(main->visibleView(), entry);
    EXPECT_EQ(wheel().selectedAction(), nullptr);
    EXPECT_TRUE(ConfigManager::instance().customer);  // the guest stays
}

TEST_F(MainRunTest, ResetInFrenchReloadsInGermanWithoutALanguageBroadcast) {
    L::instance().setLocale(&LanguageEnum::FR);
    int broadcasts = 0;
    L::instance().addEventListener(AppEvent::LANGUAGE_CHANGED, [&](Event&) { ++broadcasts; });
    ConfigManager::instance().customer = std::make_shared<Customer>(u"token"_s);
    select(ActionEnum::PLATE_PRICES);
    auto removed = main->visibleView();
    // The start-up has already loaded the master data, so the reload is measured against this
    // count.
    const int requestsBefore = masterDataRequests;

    Event reset(AppEvent::RESET, true);
    wheel().view()->dispatchEvent(reset);  // not on stage: reaches nobody
    EXPECT_EQ(visible(), "PlatePricesPage");
    // A bubbling event travels through the parents of its target. Now that the view has the stage
    // as parent, the same event gets through.
    stage.addChild(wheel().view());
    wheel().view()->dispatchEvent(reset);

    EXPECT_FALSE(ConfigManager::instance().customer);
    // These checks run before time moves on, so the page must be gone, the language set back and
    // the loading screen up within the handling of the event itself.
    EXPECT_EQ(visible(), "");
    EXPECT_FALSE(removed->parent());
    EXPECT_EQ(L::instance().locale(), &LanguageEnum::DE);
    EXPECT_EQ(broadcasts, 0);
    EXPECT_FALSE(main->menuButton()->visible());
    EXPECT_FALSE(wheel().visible());
    ASSERT_TRUE(main->mainLoadingBar());
    EXPECT_TRUE(main->mainLoadingBar()->infoText().startsWith(kLoadingProducts));

    ASSERT_TRUE(runUntil([&] { return visible() == "EntryPage"; }));
    EXPECT_EQ(masterDataRequests, requestsBefore + 1);
    EXPECT_TRUE(main->menuButton()->visible());
    EXPECT_TRUE(wheel().visible());
    EXPECT_TRUE(onStage(main->menuButton().get()));
    // The topmost child has the index numChildren() - 1, so exactly one child lies above the
    // button here.
    EXPECT_EQ(stage.getChildIndex(main->menuButton().get()), stage.numChildren() - 2);
    // The handlers of the end of the start-up stay registered once each.
    int shown = 0;
    for (const auto& line : context.logLines()) shown += line == "*** showContent: EntryPage";
    stage.pointerMove({1, 1});
    EXPECT_TRUE(IdleManager::instance().running());
    select(ActionEnum::ORDER);
    int after = 0;
    for (const auto& line : context.logLines()) after += line.startsWith("*** showContent: ");
    EXPECT_GT(after, shown);
}

TEST_F(MainRunTest, AProductWithOrderComesFromTheSingleProductAnswer) {
    extraServe = [](net::FakeHttpCall& call) {
        if (!call.request.url.contains("/api/Products")) return false;
        // This endpoint answers with a list even for one product, whereas the plate lookup answers
        // with a bare object.
        call.respond(200, QJsonDocument(QJsonArray{product("p2", 2)}).toJson());
        return true;
    };
    // As with a plate, the answer must be in before the event is raised, since the event names the
    // product by id only.
    ApiProduct::instance().fetch("p2");
    run(50ms);
    AppEvent e(AppEvent::SHOW_PRODUCT_WITH_ORDER, u"p2"_s, true);
    dispatchOnPage(e);
    auto page = stage.childAs<ProductPage>(ProductPage::NAME);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->withOrder());
    ASSERT_TRUE(page->product());
    EXPECT_EQ(page->product()->id(), "p2");
}

TEST_F(MainRunTest, ATagReadAndAnIdleTimeOutDuringAResetsReloadAreOvertakenByItsEnd) {
    extraServe = [](net::FakeHttpCall& call) {
        if (!call.request.url.contains("KaitenProducts")) return false;
        call.respond(200, QJsonDocument(product("p1", 1)).toJson());
        return true;
    };
    stage.pointerMove({5, 5});  // arms the idle timer
    // Leaves 500 ms on the idle timer, so that the 600 ms run after the reset passes the limit
    // while the reload is still waiting.
    advance(IdleManager::IDLE_TIME - 500ms);
    // Without a place on the stage the view's reset event would reach nobody.
    stage.addChild(wheel().view());
    Event reset(AppEvent::RESET, true);
    wheel().view()->dispatchEvent(reset);
    ASSERT_TRUE(main->mainLoadingBar());
    // The idle time-out comes during the reload and shows an entry page...
    masterDataStatus = 0;  // the reload's master data wait
    run(600ms);
    EXPECT_EQ(visible(), "EntryPage");
    auto idleEntry = main->visibleView();
    // ...a plate is read and its page lies above the loading screen...
    ASSERT_TRUE(extensions->injectTag("043A0000190380"));
    run(100ms);
    auto page = stage.childAs<ProductPage>(ProductPage::NAME);
    ASSERT_TRUE(page);
    EXPECT_GT(stage.getChildIndex(page.get()), stage.getChildIndex(main->mainLoadingBar().get()));
    // ...and the end of the reload replaces that entry page and keeps the product page.
    masterDataStatus = 200;
    // A full polling interval gives the master data time to arrive, now that they are answered
    // again.
    run(ConfigManager::PULLING_INTERVAL);
    EXPECT_EQ(visible(), "EntryPage");
    EXPECT_NE(main->visibleView(), idleEntry);
    EXPECT_TRUE(onStage(page.get()));
}

// Two fingers, one frame: the menu button's tap and a tap on the page that
// changes it or lays something over it, in either order, with no frame
// between (after the button's tap the wheel's cover may take the other, which
// closes the wheel). However the two fall, the guest can reach the wheel
// afterwards.
class MainTwoTapsTest : public MainRunTest {
protected:
    // The menu and the favourites have to be set first, because the base class then runs the
    // start-up that loads the menu.
    void SetUp() override {
        QJsonObject sub = category("c2", {"p1", "p2"});
        sub["parentCategoryId"] = "c1";
        QJsonObject top = category("c1", {"p1"});
        // With a subcategory below it, a tap on this category's tile opens a further category
        // page, which gives the cases a page with a back button.
        top["hasSubCategory"] = true;
        menu["categories"] = QJsonArray{top, sub};
        extraServe = [](net::FakeHttpCall& call) {
            if (!call.request.url.endsWith("favorites.json")) return false;
            auto favourite = [](const char* name, int key) {
                return QJsonObject{
                    {"name", name}, {"url", u"https://%1.test/"_s.arg(name)}, {"sortKey", key}};
            };
            // The second section, of one favourite, opens it at a tap.
            const QJsonArray sections{
                QJsonObject{{"label", "Nachrichten"},
                            {"data", QJsonArray{favourite("news", 1), favourite("sport", 2)}}},
                QJsonObject{{"label", "Wetter"}, {"data", QJsonArray{favourite("meteo", 1)}}}};
            call.respond(200, QJsonDocument(QJsonObject{{"DE", sections}}).toJson());
            return true;
        };
        MainRunTest::SetUp();
    }
    // Bounds taken without a reference object are in stage coordinates, as a tap needs them.
    static QPointF centre(const DisplayObject& o) { return o.getBounds(nullptr).center(); }
    QPointF menuButton() const { return {NavigationProxy::XPOS, NavigationProxy::YPOS}; }
    // The guest can open the wheel: it is open, or the button stands on top,
    // visible and opaque, and a tap on it opens the wheel.
    void expectTheWheelCanBeOpened() {
        // A wheel that is still open is closed first, and the second that follows lets the button
        // fade in again before its alpha is read.
        if (menuOpen()) {
            wheel().close();
            run(1000ms);
        }
        // A failed ASSERT leaves just this helper, not the test, so the remaining cases still run.
        ASSERT_FALSE(menuOpen());
        auto button = main->menuButton();
        EXPECT_TRUE(onStage(button.get()));
        EXPECT_TRUE(button->visible());
        EXPECT_DOUBLE_EQ(button->alpha(), 1);
        tapAt(menuButton());
        EXPECT_TRUE(menuOpen()) << "the button takes the tap";
        // Closes the wheel again, so that the next case does not begin underneath it.
        wheel().close();
        run(1000ms);
    }
};

TEST_F(MainTwoTapsTest, TheMenuButtonAndAPageTapInOneFrameLeaveTheWheelWithinReach) {
    struct Case {
        const char* what;
        std::function<void()> prepare;        // to the page the second tap falls on
        // A function and not a point, because the tile or button it measures does not exist until
        // prepare has brought up its page.
        std::function<QPointF()> target;      // where that tap falls
        std::function<void()> leave = [] {};  // what the guest does after, to go on
    };
    // These three look the current page up at each call, since taps replace it, and give null when
    // a page of another type is shown.
    auto categories = [this] {
        return std::dynamic_pointer_cast<CategoryPage>(main->visibleView());
    };
    auto games = [this] {
        return std::dynamic_pointer_cast<EntertainmentPage>(main->visibleView());
    };
    auto favourites = [this] {
        return std::dynamic_pointer_cast<BrowserFavoritesPage>(main->visibleView());
    };
    const Case cases[] = {
        {"a category tile of the order menu", [&] { select(ActionEnum::ORDER); },
         [&] { return centre(*categories()->tiles().at(0)); }},
        {"the back button of a subcategory page",
         [&] {
             select(ActionEnum::ORDER);
             run(200ms);
             // Goes from the order menu to the subcategory page, whose back button is the target.
             tapAt(centre(*categories()->tiles().at(0)));
         },
         [&] { return centre(*categories()->btnBack()); }},
        {"a game tile", [&] { select(ActionEnum::ENTERTAINMENT); },
         [&] { return centre(*games()->tiles().at(0)); }},
        {"a favourite", [&] { select(ActionEnum::BROWSER_FAVORITES); },
         [&] { return QPointF(700, favourites()->mcContainer->y() + 58 + 28); },
         [&] {
             // The web view hides the button; closing it brings it back.
             auto page = favourites();
             ASSERT_TRUE(page);
             // The web view is looked for as the page's topmost child, so the last index is the
             // place to look; another type there gives null.
             auto browser =
                 std::dynamic_pointer_cast<BrowserPage>(page->getChildAt(page->numChildren() - 1));
             if (!browser) return;  // the wheel's cover took the tap
             // With the menu button tapped as well, the wheel may be open along with the web view,
             // so it is closed before the web view is taken away.
             if (menuOpen()) {
                 wheel().close();
                 run(1000ms);
             }
             page->removeChild(browser.get());  // its close button
             run(1000ms);
         }},
    };
    for (const Case& c : cases) {
        for (bool menuFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.what) +
                         (menuFirst ? ", the menu button first" : ", the page first"));
            c.prepare();
            // Lets the page change and its animations end, so that the target is measured at rest.
            run(1000ms);
            // Taken before either tap, because the first one may already replace the page that the
            // target belongs to.
            const QPointF target = c.target();
            // One frame: no time passes between the taps.
            if (menuFirst) {
                tapAt(menuButton());
                tapAt(target);
            } else {
                tapAt(target);
                tapAt(menuButton());
            }
            run(1000ms);
            // Comes before the check, since a web view left open would keep the menu button
            // hidden.
            c.leave();
            expectTheWheelCanBeOpened();
        }
    }
}

}  // namespace

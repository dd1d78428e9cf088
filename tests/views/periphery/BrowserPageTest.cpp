// The web view page over the fake web view: the toolbar's states, the address
// field, the video page in place of video addresses, and its end.
#include "core/ConfigManager.h"
#include "core/IdleManager.h"
#include "core/enum/LanguageEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/L.h"
#include "platform/device/webview/FakeWebViewPort.h"
#include "platform/display/Stage.h"
#include "support/ContextFixture.h"
#include "views/periphery/BrowserPage.h"

#include <gtest/gtest.h>

using namespace core;
using namespace views;
using namespace std::chrono_literals;

namespace {

using platform::device::FakeWebView;
using platform::device::FakeWebViewPort;

// Drives the web view page through taps and keys on a stage of its own, with a fake view that
// records loads, reloads and history. The fake reports a new address only when the clock is
// advanced, even by 0 ms, so a test can look at the state before and after an arrival.
class BrowserPageTest : public testsupport::ContextTest {
protected:
    static constexpr const char* kStart = "https://www.srf.ch/news";
    static constexpr const char* kVideo = "https://static.test/dorv-video-page.html";

    BrowserPageTest() {
        // The video page's address is made from this setting, and kVideo is what results from it.
        context.setSetting("staticBase", "https://static.test/");
        stage->addEventListener(listeners, AppEvent::SHOW_NAVIGATION,
                                [this](platform::Event&) { ++shown; });
    }
    // Takes the pages off the stage while the fixture's members are still alive. Leaving raises an
    // event that the listener counts in `shown`, so it must not wait until those members are being
    // destroyed.
    ~BrowserPageTest() override { stage->removeChildren(); }

    // A page over a holder on the stage, its start address loaded.
    std::shared_ptr<BrowserPage> open(const QString& url = kStart) {
        // The page is returned and not stored. A test has to assign it to `page` before it uses
        // enter() or alphaOf(), which read that member.
        auto page = std::make_shared<BrowserPage>(url);
        holder->addChild(page);
        advance(0ms);
        return page;
    }
    // The newest view made. There must be one, and after the page has returned to the stage this
    // is a different view from before.
    FakeWebView& view() { return *webViews->last(); }
    void tap(QPointF p) {
        stage->tap(p);
        advance(0ms);
    }
    void enter(const QString& typed) {
        // The tap gives the field the focus; without it the Enter key would not reach the page.
        tap(kInput);
        page->tfUrl()->setText(typed);
        stage->keyDown(13, platform::Keyboard::ENTER);
        stage->keyUp(13, platform::Keyboard::ENTER);
        advance(0ms);
    }
    double alphaOf(const char* holder) { return page->child<platform::Sprite>(holder)->alpha(); }

    static constexpr QPointF kBack{42, 42};
    static constexpr QPointF kForward{117, 42};
    static constexpr QPointF kRefresh{192, 42};
    static constexpr QPointF kInput{700, 42};
    static constexpr QPointF kClose{1237, 42};

    std::shared_ptr<FakeWebViewPort> webViews = fakes.webViews;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    // Stands for the page beneath, so that tests can remove the parent as well as the page itself.
    std::shared_ptr<platform::Sprite> holder = stage->add(std::make_shared<platform::Sprite>());
    std::shared_ptr<BrowserPage> page;
    platform::Scope listeners;
    int shown = 0;
};

// Pages come in the kiosk's language: the view asks in it from its first load
// on and follows every switch, until the page goes.
TEST_F(BrowserPageTest, TheViewAsksForPagesInTheKiosksCurrentLanguage) {
    // Set before the page opens, as the first load already has to ask in French.
    L::instance().setLocale(&LanguageEnum::FR);
    page = open();
    FakeWebView* first = &view();
    EXPECT_EQ(first->acceptLanguage(), "fr");
    const struct {
        const LanguageEnum* language;
        // German comes first because the page started in French: each step is then a real change,
        // and the same view has to follow it without being made again.
        const char* asked;
    } switches[] = {
        {&LanguageEnum::DE, "de"}, {&LanguageEnum::EN, "en"}, {&LanguageEnum::FR, "fr"}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.asked);
        L::instance().setLocale(s.language);
        L::instance().dispatchChangeEvent();
        EXPECT_EQ(first->acceptLanguage(), s.asked);
    }
    // Back on the stage after leaving it: a new view, in the language of the moment.
    holder->removeChild(page.get());
    L::instance().setLocale(&LanguageEnum::DE);
    holder->addChild(page);
    EXPECT_EQ(view().acceptLanguage(), "de");
    L::instance().setLocale(&LanguageEnum::EN);
    L::instance().dispatchChangeEvent();
    EXPECT_EQ(view().acceptLanguage(), "en");
}

TEST_F(BrowserPageTest, MakesItsWebViewOnTheStageBelowTheToolbar) {
    page = std::make_shared<BrowserPage>(kStart);
    EXPECT_EQ(webViews->created(), 0) << "no native view before the page is on the stage";
    EXPECT_EQ(page->tfUrl()->text(), kStart);
    holder->addChild(page);
    ASSERT_EQ(webViews->live().size(), 1u);
    EXPECT_TRUE(view().shown());
    // The toolbar takes the top 85 px, which leaves 800 - 85 = 715 for the view.
    EXPECT_EQ(view().viewPort(), QRectF(0, 85, 1280, 715));
    EXPECT_EQ(view().loads(), QStringList{kStart});
    advance(0ms);
    EXPECT_EQ(view().location(), kStart);
}

TEST_F(BrowserPageTest, BackForwardAndRefreshAreDimmedUntilTheFirstLocationChange) {
    // Built without open(), whose advance would already let the start address arrive.
    page = std::make_shared<BrowserPage>(kStart);
    holder->addChild(page);
    for (const char* holderName : {"mcBack", "mcForward", "mcRefresh"}) {
        SCOPED_TRACE(holderName);
        EXPECT_DOUBLE_EQ(alphaOf(holderName), 0.5);
    }
    EXPECT_DOUBLE_EQ(alphaOf("mcClose"), 1);
    // Before the page has arrived a tap on them does nothing.
    tap(kRefresh);
    EXPECT_EQ(view().reloads(), 0);
    EXPECT_EQ(view().location(), kStart) << "the start address arrived";

    // After the first change: refresh works, back waits for a page to go back to.
    EXPECT_DOUBLE_EQ(alphaOf("mcRefresh"), 1);
    EXPECT_DOUBLE_EQ(alphaOf("mcBack"), 0.5);
    tap(kRefresh);
    EXPECT_EQ(view().reloads(), 1);
    tap(kBack);
    EXPECT_EQ(view().location(), kStart);

    // A followed link adds an entry to the history, which gives the back button a page to return
    // to.
    view().followLink("https://www.srf.ch/sport");
    advance(0ms);
    EXPECT_DOUBLE_EQ(alphaOf("mcBack"), 1);
    EXPECT_DOUBLE_EQ(alphaOf("mcForward"), 0.5);
    tap(kBack);
    EXPECT_EQ(view().location(), kStart);
    // Back stays at full strength on the first page, and does nothing there.
    EXPECT_DOUBLE_EQ(alphaOf("mcBack"), 1);
    EXPECT_DOUBLE_EQ(alphaOf("mcForward"), 1);
    tap(kBack);
    EXPECT_EQ(view().location(), kStart);
    tap(kForward);
    EXPECT_EQ(view().location(), "https://www.srf.ch/sport");
    EXPECT_DOUBLE_EQ(alphaOf("mcForward"), 1) << "never dimmed again";
}

TEST_F(BrowserPageTest, EnterLoadsTheTypedAddressWithAScheme) {
    struct Case {
        const char* typed;
        const char* loaded;
    };
    page = open();
    for (const Case& c : {Case{"www.korvels.ch", "http://www.korvels.ch"},
                          Case{"https://www.sbb.ch/en", "https://www.sbb.ch/en"},
                          Case{"http://www.nzz.ch", "http://www.nzz.ch"},
                          Case{"HTTP://WWW.NZZ.CH", "http://HTTP://WWW.NZZ.CH"},
                          Case{"Https://www.nzz.ch", "http://Https://www.nzz.ch"},
                          Case{"ftp://files.korvels.ch", "http://ftp://files.korvels.ch"}}) {
        SCOPED_TRACE(c.typed);
        enter(QString::fromLatin1(c.typed));
        EXPECT_EQ(view().loads().last(), c.loaded);
        EXPECT_EQ(stage->focus(), nullptr) << "the field gives the focus back";
    }
    // Typing goes into the field once its tap area is tapped.
    tap(kInput);
    EXPECT_EQ(stage->focus(), page->tfUrl().get());
    // Emptied first, because the field still holds the last address and the typed text has to
    // stand alone.
    page->tfUrl()->setText(QString());
    stage->typeText("sbb.ch");
    // No key release follows here: the load starts when Enter goes down.
    stage->keyDown(13, platform::Keyboard::ENTER);
    advance(0ms);
    EXPECT_EQ(view().loads().last(), "http://sbb.ch");
    EXPECT_EQ(view().location(), "http://sbb.ch");
    EXPECT_EQ(page->tfUrl()->text(), "http://sbb.ch");
}

TEST_F(BrowserPageTest, EveryAddressThatNamesAVideoServiceOpensTheVideoPage) {
    page = open();
    struct Case {
        const char* how;
        std::function<void()> go;
    };
    const std::vector<Case> cases{
        {"a link", [&] { view().followLink("https://www.youtube.com/watch?v=korvels01"); }},
        {"a word in a path", [&] { view().followLink("https://www.example.ch/wine-and-vinegar"); }},
        {"a typed address", [&] { enter("vimeo.com/123456"); }},
        {"a redirect",
         [&] {
             // The service's address is here a parameter of another one, with its slashes encoded.
             // The host name itself is still readable, so it is found.
             view().followLink("https://www.google.com/url?url=https%3A%2F%2Fyoutu.be%2Fabc&sa=D");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Goes back to an ordinary page first; otherwise a case that did nothing would pass on the
        // video page left by the one before.
        view().loadURL(kStart);
        advance(0ms);
        c.go();
        advance(0ms);
        EXPECT_EQ(view().location(), kVideo);
        EXPECT_EQ(page->tfUrl()->text(), kVideo);
        EXPECT_EQ(view().loads().last(), kVideo);
    }
    // Any other address goes through and is shown.
    view().followLink("https://www.sbb.ch/en");
    advance(0ms);
    EXPECT_EQ(view().location(), "https://www.sbb.ch/en");
    EXPECT_EQ(page->tfUrl()->text(), "https://www.sbb.ch/en");
}

TEST_F(BrowserPageTest, AVideoFavouriteOpensOnTheVideoPage) {
    page = open("https://youtu.be/korvels01");
    EXPECT_EQ(view().location(), kVideo);
    // The favourite's own address leaves no entry in the history, so the back button cannot lead
    // to it.
    EXPECT_EQ(view().history(), QStringList{kVideo});
}

TEST_F(BrowserPageTest, TheVideoPageIsLoadedOnceWhereItsOwnAddressNamesAService) {
    // The host contains "vine", so the video page's own address matches the search for services.
    // The page has to recognise it, or it would replace the video page by itself without end.
    context.setSetting("staticBase", "https://static.vineyard.test/");
    page = open("https://www.youtube.com/watch?v=korvels01");
    // Gives a repeated load time to happen before the loads are counted.
    advance(100ms);
    const QString video = "https://static.vineyard.test/dorv-video-page.html";
    EXPECT_EQ(view().location(), video);
    EXPECT_EQ(view().loads().count(video), 1);
}

TEST_F(BrowserPageTest, CloseShowsTheMenuButtonAndFreesTheWebView) {
    page = open();
    std::weak_ptr<BrowserPage> weak = page;
    // The close button removes the page from within its own tap, with the holder as its last
    // owner. The weak pointer then shows whether anything else, such as a listener, still holds on
    // to it.
    page.reset();  // the holder keeps it, as the favourites page does
    tap(kClose);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(webViews->live().empty());
    EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(BrowserPageTest, LeavingWithThePageBeneathFreesTheWebViewToo) {
    page = open();
    // The page is not removed itself but leaves along with its parent, and has to clean up just as
    // it does on close.
    stage->removeChild(holder.get());
    EXPECT_EQ(shown, 1) << "raised while still in the tree";
    EXPECT_TRUE(webViews->live().empty());
    EXPECT_EQ(page->webView(), nullptr);
}

TEST_F(BrowserPageTest, TapsGoNoFurtherAndErrorsLeaveThePageAsItIs) {
    int beneath = 0;
    holder->addEventListener(listeners, platform::MouseEvent::CLICK,
                             [&](platform::Event&) { ++beneath; });
    page = open();
    // Buttons, the address field and the area of the view are tapped in turn. A click that bubbled
    // up to the holder would act on the page beneath.
    for (QPointF p : {kBack, kInput, QPointF(640, 400), kRefresh}) tap(p);
    EXPECT_EQ(beneath, 0);
    view().fail("net::ERR_NAME_NOT_RESOLVED");
    EXPECT_TRUE(logContains("*** BrowserPage: net::ERR_NAME_NOT_RESOLVED"));
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(view().location(), kStart);
}

TEST_F(BrowserPageTest, AnAddressOfAnotherSchemeIsRefused) {
    page = open("file:///etc/passwd");
    EXPECT_TRUE(logContains("refused an address of the scheme file"));
    EXPECT_EQ(view().location(), QString());
    // Links are checked like the start address. Neither one reaches the history, so the view stays
    // without a location.
    view().followLink("intent://settings#Intent;end");
    advance(0ms);
    EXPECT_TRUE(logContains("refused an address of the scheme intent"));
    EXPECT_EQ(view().history(), QStringList());
}

// A guest reading and scrolling a page in the native view is no idle kiosk:
// each touch there restarts the idle timer, as a movement on the stage does.
TEST_F(BrowserPageTest, TouchesInTheWebViewRestartTheIdleTimer) {
    int idle = 0;
    IdleManager::instance().addEventListener(listeners, IdleManager::USER_IDLE,
                                             [&](platform::Event&) { ++idle; });
    page = open();
    IdleManager::instance().reset();  // the tap that opened the page
    // Ten minutes pass, far more than the idle time of 240 s, but no gap between two touches is
    // longer than 60 s.
    for (int minute = 0; minute < 10; ++minute) {
        advance(60000ms);
        view().touch();
    }
    EXPECT_EQ(idle, 0);
    // Stops 1 ms before the limit, so the two steps show that the time is counted from the last
    // touch and in full.
    advance(IdleManager::IDLE_TIME - 1ms);
    EXPECT_EQ(idle, 0);
    advance(1ms);
    EXPECT_EQ(idle, 1) << "idle 240 s after the last touch in the view";
}

}  // namespace

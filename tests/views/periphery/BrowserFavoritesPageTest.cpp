// The favourites page: its document as an accordion of sections, opening and
// closing them, choosing a favourite into the web view, languages, and its end.
#include "support/ListPageFixture.h"

#include "core/event/AppEvent.h"
#include "data/api/ApiFavorites.h"
#include "platform/device/webview/FakeWebViewPort.h"
#include "views/components/favorites/Accordion.h"
#include "views/components/favorites/AccordionFavorite.h"
#include "views/components/favorites/AccordionSection.h"
#include "views/components/favorites/AccordionSectionHeader.h"
#include "views/components/loading/LoadingBar.h"
#include "views/periphery/BrowserFavoritesPage.h"
#include "views/periphery/BrowserPage.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;
using namespace views;
using namespace std::chrono_literals;

namespace {

// Opens the favourites page with a made-up document and records in `heard`, in order, when the
// navigation is asked to hide or to show. An empty list therefore means that no favourite was
// chosen.
class BrowserFavoritesTest : public testsupport::ListPageTest {
protected:
    BrowserFavoritesTest() {
        // The listeners sit on the stage, so they hear the event only if it is raised while the
        // page is still in the tree and can bubble up.
        stage->addEventListener(scope, AppEvent::HIDE_NAVIGATION,
                                [this](platform::Event&) { heard << "hide"; });
        stage->addEventListener(scope, AppEvent::SHOW_NAVIGATION,
                                [this](platform::Event&) { heard << "show"; });
    }

    static QJsonObject section(const QString& label, int count, const QString& prefix) {
        QJsonArray data;
        for (int i = 1; i <= count; ++i)
            data.append(
                QJsonObject{{"name", prefix + QString::number(i)},
                            {"description", "about " + prefix},
                            {"url", "https://" + prefix.toLower() + QString::number(i) + ".test/"},
                            {"sortKey", i}});
        return QJsonObject{{"label", label}, {"data", data}};
    }
    // German sections of 4, 1 and 2 favourites; French of 1.
    static QJsonObject document() {
        // The keys differ in case, and other tests write "de": the page has to find its language
        // either way.
        return QJsonObject{
            {"DE", QJsonArray{section("Nachrichten", 4, "News"), section("Wetter", 1, "Meteo"),
                              section("Sport", 2, "Sport")}},
            {"fr", QJsonArray{section("Actualités", 1, "Info")}}};
    }
    // Answers the request at once, so the page comes back with its accordion built. Tests that
    // look at the time before the answer build the page themselves.
    std::shared_ptr<BrowserFavoritesPage> open(const QJsonObject& doc = document()) {
        auto page = std::make_shared<BrowserFavoritesPage>();
        stage->addChild(page);
        answer(200, json(doc));
        return page;
    }
    // Needs a page that has its accordion and an index within its sections; neither is checked
    // here. The reference is good only while the accordion keeps that section.
    const AccordionSection& at(const BrowserFavoritesPage& page, int i) {
        return *page.accordion()->sections()[i];
    }
    // A point on the row `dy` px below the list top, where the list stands now.
    QPointF onList(const BrowserFavoritesPage& page, double dy) {
        // The 28 px lead to about the middle of a row. With the list at rest, dy 58 gives 134 + 58
        // + 28 = 220, inside the second section. The container's y is read anew, so the point is
        // right after scrolling too.
        return {700, page.mcContainer->y() + dy + 28};
    }

    std::shared_ptr<platform::device::FakeWebViewPort> webViews = fakes.webViews;
    platform::Scope scope;
    QStringList heard;
};

TEST_F(BrowserFavoritesTest, WaitsForTheDocumentBehindASmallSpinner) {
    auto page = std::make_shared<BrowserFavoritesPage>();
    stage->addChild(page);
    EXPECT_EQ(last().request.url, "https://static.test/dorv2_landscape_assets/favorites.json");
    ASSERT_TRUE(page->spinner());
    EXPECT_EQ(page->spinner()->spinner()->name(), "mcLoadingAniSmall");
    EXPECT_EQ(page->spinner()->x(), 640);
    EXPECT_EQ(page->spinner()->y(), 400);
    EXPECT_FALSE(page->btnBack());
    EXPECT_TRUE(page->tfPageTitle()->visible());
    EXPECT_EQ(page->tfPageTitle()->x(), 480);
    // The title stays empty until the document has come, so title and list appear together.
    EXPECT_EQ(page->tfPageTitle()->text(), "");
    EXPECT_TRUE(page->getChildByName("bmBrowser"));
    EXPECT_FALSE(page->accordion());

    answer(200, json(document()));
    EXPECT_FALSE(page->spinner());
    ASSERT_TRUE(page->accordion());
    // The accordion is itself the scrolled container, so moving the one moves the other.
    EXPECT_EQ(page->mcContainer, page->accordion());
    EXPECT_EQ(page->mcContainer->x(), 480);
    EXPECT_EQ(page->mcContainer->y(), 134);
    EXPECT_EQ(page->tfPageTitle()->text(), "Web Browser");
}

TEST_F(BrowserFavoritesTest, SectionsOfFourOneAndTwoStand58PxApart) {
    auto page = open();
    const auto& sections = page->accordion()->sections();
    ASSERT_EQ(sections.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at(*page, i).y(), 58.0 * i);
        EXPECT_FALSE(at(*page, i).isOpen());
    }
    // Two headers, and between them the single favourite with its divider.
    ASSERT_TRUE(at(*page, 0).header());
    // The divider separates a section from the one above, so the first header has none and the
    // third does.
    EXPECT_FALSE(at(*page, 0).header()->getChildByName("mcDivider"));
    EXPECT_EQ(at(*page, 0).header()->tfLabel()->text(), "Nachrichten");
    EXPECT_EQ(at(*page, 0).rows().size(), 4u);
    for (const auto& row : at(*page, 0).rows()) EXPECT_FALSE(row->visible());
    // Hidden rows already have their places: the first is 57 px below the section's top, under the
    // header, and the fourth at 4 * 57 = 228.
    EXPECT_EQ(at(*page, 0).rows()[3]->y(), 57.0 * 4);

    // A section with a single favourite has nothing to fold away. It gets no header, and its one
    // row stands in the header's place, visible although the section counts as closed.
    EXPECT_FALSE(at(*page, 1).header());
    ASSERT_EQ(at(*page, 1).rows().size(), 1u);
    EXPECT_TRUE(at(*page, 1).rows()[0]->visible());
    EXPECT_EQ(at(*page, 1).rows()[0]->y(), 0);
    EXPECT_EQ(at(*page, 1).rows()[0]->mcDivider()->alpha(), 1);
    EXPECT_EQ(at(*page, 1).rows()[0]->tfLabel()->text(), "Meteo1");
    EXPECT_EQ(at(*page, 1).rows()[0]->url(), "https://meteo1.test/");

    ASSERT_TRUE(at(*page, 2).header());
    EXPECT_TRUE(at(*page, 2).header()->getChildByName("mcDivider"));
    EXPECT_EQ(at(*page, 2).header()->tfLabel()->textColor(), 0x999999u);
    EXPECT_EQ(at(*page, 2).rows()[0]->mcDivider()->alpha(), 0);
}

TEST_F(BrowserFavoritesTest, OneSectionOpensAtATimeAndTheListGoesBackToItsTop) {
    auto page = open();
    tap(onList(*page, 0));
    EXPECT_TRUE(at(*page, 0).isOpen());
    for (const auto& row : at(*page, 0).rows()) EXPECT_TRUE(row->visible());
    // The four rows now shown push the sections below down by 4 * 57 = 228: the second from 58 to
    // 286, the third from 116 to 344.
    EXPECT_EQ(at(*page, 1).y(), 58 + 4 * 57.0);
    EXPECT_EQ(at(*page, 2).y(), 116 + 4 * 57.0);
    EXPECT_EQ(page->accordion()->lastIndex(), 0);
    auto header = at(*page, 0).header();
    EXPECT_EQ(header->tfLabel()->textColor(), 0xFFFFFFu);
    // The arrow turns over time while the rows move at once, so its end position is checked after
    // the clock has run on.
    advance(400ms);
    EXPECT_DOUBLE_EQ(header->mcArrow()->rotation(), -180);
    EXPECT_DOUBLE_EQ(header->mcArrow()->y(), 30);

    // The third header where it stands now: the first closes, all go back.
    tap(onList(*page, 116 + 4 * 57.0));
    EXPECT_FALSE(at(*page, 0).isOpen());
    EXPECT_TRUE(at(*page, 2).isOpen());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at(*page, i).y(), 58.0 * i);
    for (const auto& row : at(*page, 0).rows()) EXPECT_FALSE(row->visible());
    advance(400ms);
    EXPECT_DOUBLE_EQ(header->mcArrow()->rotation(), 0);
    EXPECT_DOUBLE_EQ(header->mcArrow()->y(), 26);
    EXPECT_EQ(header->tfLabel()->textColor(), 0x999999u);

    // Its header again closes it, and the list stands at its top whatever it was.
    page->mcContainer->setY(60);
    // The point is taken from the moved list: 60 + 116 + 28 = 204. The tap has to find the header
    // there, and only then does the list return to 134.
    tap(onList(*page, 116));
    EXPECT_FALSE(at(*page, 2).isOpen());
    EXPECT_EQ(page->mcContainer->y(), 134);
    page->mcContainer->setY(110);
    // The list starts at 110, so this header reaches to about 168, and the part below the page's
    // top at 134 can still be tapped.
    tap({700, 150});  // the first header, half under the page's top
    EXPECT_TRUE(at(*page, 0).isOpen());
    EXPECT_EQ(page->mcContainer->y(), 134);
    EXPECT_TRUE(heard.isEmpty()) << "headers choose nothing";
}

TEST_F(BrowserFavoritesTest, APlainTapOnAFavouriteOpensTheWebViewOverThePage) {
    auto page = open();
    tap(onList(*page, 58));
    EXPECT_EQ(heard, QStringList{"hide"});
    // The web view page has to be the last child, as that one is drawn over all the others.
    auto browser =
        std::dynamic_pointer_cast<BrowserPage>(page->getChildAt(page->numChildren() - 1));
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->startUrl(), "https://meteo1.test/");
    ASSERT_TRUE(webViews->last());
    EXPECT_EQ(webViews->last()->loads(), QStringList{"https://meteo1.test/"});

    // Its close button leads back; the page beneath is as it was.
    tap({1237, 42});
    EXPECT_EQ(heard, QStringList({"hide", "show"}));
    EXPECT_TRUE(webViews->live().empty());
    // The test's own pointer keeps the closed page alive, so its missing parent can be checked.
    EXPECT_FALSE(browser->parent());
    EXPECT_EQ(page->mcContainer->y(), 134);
    EXPECT_EQ(page->accordion()->sections().size(), 3u);

    // A row of an open section.
    tap(onList(*page, 0));
    // The section's second row starts at 2 * 57 = 114, so it is News2 that opens. The tap before
    // was needed to make the rows visible.
    tap(onList(*page, 57 * 2));
    ASSERT_TRUE(webViews->last());
    EXPECT_EQ(webViews->last()->loads(), QStringList{"https://news2.test/"});
}

TEST_F(BrowserFavoritesTest, ATapRightAtTheEndOfADragOpensNothing) {
    auto page = open();
    const QPointF row = onList(*page, 58);
    // The list follows the finger, so the release is on the same row.
    stage->pointerDown(row);
    // Five steps of 8 px in 80 ms make 40 px, enough to count as a movement. That alone must keep
    // the release from choosing the favourite under it.
    for (int i = 1; i <= 5; ++i) {
        advance(16ms);
        stage->pointerMove(row - QPointF(0, 8 * i));
    }
    stage->pointerUp(row - QPointF(0, 40));
    EXPECT_TRUE(page->hasMoved());
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(webViews->live().empty());
    // Once the throw has ended, the same row can be chosen again: the movement blocks one release,
    // not later taps.
    runThrow(*page);
    tap(onList(*page, 58));
    EXPECT_EQ(heard, QStringList{"hide"});
}

// Mended: a throw's limits once kept the last 266 px of the list below the
// screen (two of twelve links and the next section out of reach), and let it
// rest as low as y 450, below the list's top.
TEST_F(BrowserFavoritesTest, AThrowReachesTheLastRowAndRestsNoLowerThanTheTop) {
    // Opened, the first section needs 58 + 12 * 57 = 742 px, and the next header comes below that.
    // This is more than the 666 px between the list top at 134 and the screen's end at 800, so the
    // list has to scroll.
    auto page = open(QJsonObject{
        {"de", QJsonArray{section("Links", 12, "Link"), section("Sport", 2, "Sport")}}});
    tap(onList(*page, 0));
    ASSERT_TRUE(at(*page, 0).isOpen());
    const auto lastHeader = at(*page, 1).header();
    ASSERT_TRUE(lastHeader);

    drag({700, 700}, -500);
    runThrow(*page);
    // The next section's header, the list's last row, stands fully on the
    // screen at its bottom; the closed section's rows take no room.
    const QRectF last = lastHeader->getBounds(stage.get());
    EXPECT_LE(last.bottom(), 800.5);
    EXPECT_GT(last.bottom(), 795);
    // The lower limit of a throw: the end of the list meets the bottom edge of the screen. It
    // depends on listHeight() leaving out the hidden rows of the closed section.
    EXPECT_DOUBLE_EQ(page->mcContainer->y() + page->listHeight(), 800);
    tap(last.center());
    EXPECT_TRUE(at(*page, 1).isOpen()) << "the last section can be opened";

    // Closed again, the list is shorter than the screen: a throw leaves it at its top.
    tap(onList(*page, 58 * 1));
    drag({700, 200}, 500);
    runThrow(*page);
    EXPECT_DOUBLE_EQ(page->mcContainer->y(), 134);
    drag({700, 600}, -300);
    runThrow(*page);
    EXPECT_DOUBLE_EQ(page->mcContainer->y(), 134);
}

TEST_F(BrowserFavoritesTest, ALanguageChangeRetitlesAndKeepsTheFavourites) {
    auto page = open();
    // The title changes, but the sections belong to the document as it was read in German and are
    // not built again while the page is open.
    changeLanguage(LanguageEnum::FR, QJsonObject{});
    EXPECT_EQ(page->tfPageTitle()->text(), "Navigateur web");
    ASSERT_EQ(page->accordion()->sections().size(), 3u);
    EXPECT_EQ(at(*page, 0).header()->tfLabel()->text(), "Nachrichten");
    // A page opened now is in French.
    stage->removeChild(page.get());
    auto french = open();
    ASSERT_EQ(french->accordion()->sections().size(), 1u);
    // The French document has a single favourite, so this section has a row and no header to ask
    // for a label.
    EXPECT_EQ(at(*french, 0).rows()[0]->tfLabel()->text(), "Info1");
}

TEST_F(BrowserFavoritesTest, LeavingBeforeTheDocumentEndsTheRequestAndTheLanguageHandling) {
    auto page = std::make_shared<BrowserFavoritesPage>();
    stage->addChild(page);
    // Taken before the page leaves, so that the check concerns the request this page made.
    auto& call = last();
    stage->removeChild(page.get());
    EXPECT_TRUE(call.closed());
    EXPECT_EQ(ApiFavorites::instance().status(), DorvLoaderStatus::IDLE);
    L::instance().setLocale(&LanguageEnum::FR);
    L::instance().dispatchChangeEvent();
    // Long enough for the delayed reload that a language change starts when a page is listening.
    advance(2000ms);
    EXPECT_EQ(http->count(), 1u) << "no reload for a page that is gone";
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_FALSE(page->accordion());
}

TEST_F(BrowserFavoritesTest, ThePageThatFollowsKeepsItsOwnRequest) {
    // The shell builds the next page before it removes the one shown.
    auto first = std::make_shared<BrowserFavoritesPage>();
    stage->addChild(first);
    auto second = std::make_shared<BrowserFavoritesPage>();
    stage->removeChild(first.get());
    stage->addChild(second);
    // Both pages share one loader. The first page's leaving may end its own request, but not the
    // one the second page waits for.
    EXPECT_FALSE(last().closed());
    EXPECT_EQ(ApiFavorites::instance().status(), DorvLoaderStatus::BUSY);
    answer(200, json(document()));
    ASSERT_TRUE(second->accordion());
    EXPECT_EQ(second->accordion()->sections().size(), 3u);
    EXPECT_FALSE(first->accordion());
}

TEST_F(BrowserFavoritesTest, FailuresLeaveTheSpinnerOrAnEmptyList) {
    {
        SCOPED_TRACE("a failed transfer");
        auto page = std::make_shared<BrowserFavoritesPage>();
        stage->addChild(page);
        failTransfer();
        ASSERT_TRUE(page->spinner());
        // Without any answer the page keeps waiting behind its spinner and the user is told once
        // by an alert.
        EXPECT_EQ(page->spinner()->parent(), page.get());
        EXPECT_FALSE(page->accordion());
        EXPECT_EQ(page->tfPageTitle()->text(), "");
        EXPECT_EQ(alerts().size(), 1u);
        stage->removeChild(page.get());
    }
    // An answer that did arrive ends the waiting even if it is of no use: the page then shows its
    // title over an empty accordion.
    for (const auto& [status, body] :
         {std::pair{200, QByteArray("not json")}, std::pair{500, QByteArray("{}")}}) {
        SCOPED_TRACE(status);
        auto page = std::make_shared<BrowserFavoritesPage>();
        stage->addChild(page);
        answer(status, body);
        ASSERT_TRUE(page->accordion());
        EXPECT_TRUE(page->accordion()->sections().empty());
        EXPECT_EQ(page->tfPageTitle()->text(), "Web Browser");
        stage->removeChild(page.get());
    }
}

TEST_F(BrowserFavoritesTest, ASectionWithoutFavouritesIsLeftOut) {
    // One section has an empty array and another, "Ohne", has no data at all. Both are dropped.
    QJsonObject empty{{"label", "Leer"}, {"data", QJsonArray{}}};
    auto page = open(QJsonObject{
        {"de", QJsonArray{section("Nachrichten", 2, "News"), empty, QJsonObject{{"label", "Ohne"}},
                          section("Wetter", 1, "Meteo")}}});
    ASSERT_EQ(page->accordion()->sections().size(), 2u);
    // "Wetter" is fourth in the document but second on the page. Sections are placed by what is
    // shown, so no gap is left for the dropped ones.
    EXPECT_EQ(at(*page, 1).y(), 58);
    EXPECT_EQ(at(*page, 1).rows()[0]->tfLabel()->text(), "Meteo1");
    tap(onList(*page, 0));
    EXPECT_EQ(at(*page, 1).y(), 58 + 2 * 57.0);
}

TEST_F(BrowserFavoritesTest, LeavingWithTheWebViewOpenFreesIt) {
    auto page = open();
    tap(onList(*page, 58));
    ASSERT_EQ(webViews->live().size(), 1u);
    stage->removeChild(page.get());
    EXPECT_TRUE(webViews->live().empty());
    // The "show" has to be raised while the web view page can still reach the stage; otherwise the
    // navigation would stay hidden after the page is gone.
    EXPECT_EQ(heard, QStringList({"hide", "show"}));
}

}  // namespace

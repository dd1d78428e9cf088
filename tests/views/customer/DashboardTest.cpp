/*
 * Opens the customer's dashboard on a stage and plays the server's side of it: the page asks for
 * the customer record, and each test decides how that request ends. A good record fills the shared
 * customer in ConfigManager and brings the logout control and the tiles; a failure leaves the page
 * with a notice or its spinner. Other tests leave the page early, change the language or follow
 * the guest's token through the log. The customer with its token has to stand in ConfigManager
 * before a page opens, because the request's Authorization header carries it.
 */
#include "support/CustomerFixture.h"

#include "core/enum/DashboardEnum.h"
#include "core/enum/LanguageEnum.h"
#include "data/api/ApiUser.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/NoContent.h"
#include "views/customer/Dashboard.h"
#include "views/customer/DashboardFactory.h"
#include "views/customer/LoginPage.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;
using namespace views;
using namespace std::chrono_literals;

using platform::TextField;
using platform::library::childOf;

namespace {

const QByteArray kAnna = R"({"userId":"u-1","customerId":"K-100245","firstName":"Anna",
    "lastName":"Muster","languageCode":"de","language":1,"isB2B":false})";

class DashboardTest : public testsupport::CustomerTest {
protected:
    // The customer starts with a token and no record, as after a login. The tests can then tell
    // what the record adds: customerId and firstName are filled by the answer, while the token
    // stays as it was.
    DashboardTest() { ConfigManager::instance().customer = std::make_shared<Customer>(u"tok-1"_s); }
    void open() {
        page = std::make_shared<Dashboard>();
        stage.addChild(page);
    }
    // A missing child and a child that is no TextField both give "(none)", so a wrong tile fails
    // as a readable mismatch instead of a null access.
    QString text(const platform::DisplayObjectContainer& o, const QString& name) const {
        auto field = std::dynamic_pointer_cast<TextField>(o.getChildByName(name));
        return field ? field->text() : u"(none)"_s;
    }
    // Looks in two steps, the badge container first and then its amount field; either one missing
    // gives "(none)".
    QString badge(const platform::DisplayObjectContainer& tile) const {
        auto b = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            tile.getChildByName("mcBadge"));
        return b ? text(*b, "tfAmount") : u"(none)"_s;
    }
    // Adds each comparison as 0 or 1. The calls already answered count too, so the number does not
    // fall back once a reload is done.
    int masterDataRequests() const {
        int n = 0;
        for (const auto& call : http->calls()) n += call->request.url.contains("/MasterData");
        return n;
    }

    std::shared_ptr<Dashboard> page;
};

TEST_F(DashboardTest, TheRecordShowsTheNameTheLogoutAndTheTilesInSortKeyOrder) {
    open();
    ASSERT_NE(page->header(), nullptr);
    ASSERT_NE(page->spinner(), nullptr);
    EXPECT_EQ(page->spinner()->x(), 640);
    EXPECT_EQ(page->spinner()->y(), 400);
    auto* request = waiting("/Customers");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->request.url, "https://main.test/api/Customers");
    EXPECT_TRUE(request->request.headers.contains({u"Authorization"_s, u"bearer tok-1"_s}));

    answer("/Customers", 200, kAnna);
    EXPECT_EQ(page->spinner(), nullptr);
    // The logged-in guest is filled from the record.
    EXPECT_EQ(ConfigManager::instance().customer->customerId(), "K-100245");
    EXPECT_EQ(ConfigManager::instance().customer->accessToken(), "tok-1");

    ASSERT_NE(page->logout(), nullptr);
    EXPECT_EQ(text(*page->logout(), "tfUser"), "Anna Muster");
    // The control's x is the right edge of the screen, yet its bounds must lie within 0 to 1280:
    // it is drawn to the left of its own origin. That is why the bounds are tested as well as the
    // position.
    EXPECT_EQ(page->logout()->x(), 1280);
    EXPECT_DOUBLE_EQ(page->logout()->y(), 800 - page->logout()->height());
    // The whole control lies on the screen.
    const QRectF bounds = page->logout()->getBounds(&stage);
    EXPECT_TRUE(QRectF(0, 0, 1280, 800).contains(bounds)) << bounds.x() << "," << bounds.y();

    // The tiles stand in one column 260 apart: 10, 10 + 260 = 270, 270 + 260 = 530. The row order
    // is the expected order of tiles(), so a change in the sort order fails on the symbol as well
    // as on y.
    const struct {
        const char* symbol;
        double y;
        const char* badge;
    } rows[] = {
        {"mcDashboardCoupon", 10, "1"},
        {"mcDashboardCoin", 270, "2"},
        {"mcDashboardMessage", 530, "3"},
    };
    ASSERT_EQ(page->tiles().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].symbol);
        const auto& tile = page->tiles()[i];
        EXPECT_EQ(tile->name(), rows[i].symbol);
        EXPECT_EQ(tile->parent(), page->mcContainer.get());
        EXPECT_EQ(tile->x(), 30);
        EXPECT_EQ(tile->y(), rows[i].y);
        EXPECT_EQ(text(*tile, "tfTitle"), "Lorem Ipsum");
        EXPECT_EQ(text(*tile, "tfBody"), "Lorem ipsum dolor sit amet");
        EXPECT_EQ(badge(*tile), rows[i].badge);
    }
    EXPECT_EQ(page->mcContainer->y(), 0);
    EXPECT_TRUE(alerts->open().empty());
}

TEST_F(DashboardTest, TheHeaderPictureIsTheFaceAndLiesUnderNothingThePageShows) {
    open();
    answer("/Customers", 200, kAnna);
    ASSERT_NE(page->header(), nullptr);
    ASSERT_NE(page->logout(), nullptr);
    ASSERT_EQ(page->tiles().size(), 3u);
    expectHeaderUnder(*page->header(), {page->logout().get(), page->tiles()[0].get(),
                                        page->tiles()[1].get(), page->tiles()[2].get()});
}

TEST_F(DashboardTest, TheLogoutControlLogsOutToTheOrderMenuOtherTapsGoNowhere) {
    int clicksAtStage = 0;
    // Counts clicks that get as far as the stage. It has to stay 0 even for taps on the page's
    // empty area, which shows that the page lets no click through to what listens above it.
    stage.addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++clicksAtStage; });
    open();
    answer("/Customers", 200, kAnna);
    tap({200, 130});   // a tile
    tap({1100, 400});  // the page beside the tiles
    EXPECT_EQ(clicksAtStage, 0);
    EXPECT_TRUE(loggedOut.empty());

    const QRectF bounds = page->logout()->getBounds(&stage);
    tap(bounds.center());
    EXPECT_EQ(loggedOut, std::vector<const ActionEnum*>{&ActionEnum::ORDER});
    EXPECT_EQ(clicksAtStage, 0);
    EXPECT_TRUE(selected.empty());
}

TEST_F(DashboardTest, AFailedTransferShowsTheNoticeAnErrorAnswerLeavesTheSpinner) {
    open();
    // Status 0 plays a transfer that failed without an HTTP answer, unlike the 401 below, which is
    // an answer with an error in it.
    answer("/Customers", 0);
    EXPECT_EQ(alertMessages(), QStringList{L::i18n(Index::DIALOG_ERROR_API_LOADING)});
    EXPECT_EQ(page->spinner(), nullptr);
    EXPECT_EQ(page->logout(), nullptr);
    EXPECT_TRUE(page->tiles().empty());
    ASSERT_NE(page->noContent(), nullptr);
    EXPECT_EQ(page->noContent()->tfMessage()->text(), L::i18n(Index::DIALOG_ERROR_API_LOADING));
    EXPECT_DOUBLE_EQ(page->noContent()->x(), (1280 - NoContent::WIDTH) / 2);
    EXPECT_EQ(page->noContent()->y(), 400);
    EXPECT_DOUBLE_EQ(page->noContent()->alpha(), 0);
    // Just past the half second that the notice needs to fade in.
    advance(510ms);
    EXPECT_DOUBLE_EQ(page->noContent()->alpha(), 1);
    stage.removeChild(page.get());

    // Closes the first alert before the second page opens; otherwise alertMessages would list two
    // messages and the comparison with a single one would fail.
    alerts->press(0);
    open();
    answer("/Customers", 401, R"({"error":"unknown or expired token"})");
    EXPECT_EQ(alertMessages(), QStringList{L::i18n(Index::DIALOG_ERROR_API_LOADING)});
    ASSERT_NE(page->spinner(), nullptr);
    // The alert is the same as for the failed transfer, but the page keeps waiting: the spinner
    // turns on and no notice takes its place.
    EXPECT_TRUE(page->spinner()->turning());
    EXPECT_EQ(page->noContent(), nullptr);
    EXPECT_EQ(page->logout(), nullptr);
}

TEST_F(DashboardTest, LeavingBeforeTheRecordArrivedCancelsItsRequest) {
    open();
    leaveWhileWaiting(*page, "/Customers");
    EXPECT_EQ(page->header(), nullptr);
    EXPECT_EQ(page->logout(), nullptr);
    EXPECT_TRUE(page->tiles().empty());
    // The name would come from the record, so an empty one shows that nothing was written into the
    // shared customer.
    EXPECT_EQ(ConfigManager::instance().customer->firstName(), "");
}

TEST_F(DashboardTest, ALanguageChangeReloadsWhileShownAndNotAfterTheShownPageWasLeft) {
    open();
    answer("/Customers", 200, kAnna);
    L::instance().setLocale(&LanguageEnum::EN);
    L::instance().dispatchChangeEvent();
    // The reload behind the loading bar asks once the bar has faded in.
    advance(1100ms);
    ASSERT_EQ(masterDataRequests(), 1);
    answer("/MasterData", 200,
           R"({"categories":[],"products":[],"filters":[],"plateCategories":[]})");
    advance(1000ms);

    stage.removeChild(page.get());
    // The total number of calls is kept as well, so that a request to another address after the
    // removal is noticed too, not just a second master data request.
    const std::size_t before = http->calls().size();
    L::instance().setLocale(&LanguageEnum::FR);
    L::instance().dispatchChangeEvent();
    advance(2000ms);
    EXPECT_EQ(masterDataRequests(), 1);
    EXPECT_EQ(http->calls().size(), before);
    EXPECT_TRUE(alerts->open().empty());
}

// The road of a login, from the code to the logout, in debug mode: the
// guest's token travels in the customer request only, never into a log line.
TEST_F(DashboardTest, TheGuestsTokenReachesNoLogLine) {
    // Debug is switched on before the login page exists, so that the login itself is covered by
    // the log check.
    ConfigManager::setDebug(true);
    // Without this the customer from the constructor would still be there, and the token would not
    // have to come from the login.
    ConfigManager::instance().customer.reset();
    const QString token = u"sEcReT-gUeSt-ToKeN-0815"_s;
    auto login = std::make_shared<LoginPage>();
    stage.addChild(login);
    answerCode();
    // The local variable login hides the fixture's method of the same name, hence the this->.
    this->login(token);
    // Longer than the 2.25 s from the login to the request for the customer page, so the
    // confirmation has run out before the page is removed.
    advance(2300ms);
    stage.removeChild(login.get());
    open();
    ASSERT_NE(waiting("/Customers"), nullptr);
    EXPECT_TRUE(
        waiting("/Customers")->request.headers.contains({u"Authorization"_s, "bearer " + token}));
    answer("/Customers", 200, kAnna);
    tap(page->logout()->getBounds(&stage).center());
    ASSERT_EQ(loggedOut.size(), 1u);

    // Guards the loop below: with an empty log it would check nothing and pass.
    ASSERT_TRUE(logContains("ApiUser.getCustomer"));  // the log was kept
    for (const QString& line : context.logLines())
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

TEST_F(DashboardTest, TheFactoryMakesTheTileOfEachRowAndNoneForAnythingElse) {
    auto& factory = DashboardFactory::instance();
    for (const DashboardEnum* row : DashboardEnum::values()) {
        SCOPED_TRACE(row->symbol.toStdString());
        auto tile = factory.create(row);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->name(), row->symbol);
        EXPECT_NE(tile, factory.create(row));  // a new one each time
        for (const char* child : {"tfTitle", "tfBody"})
            EXPECT_NO_THROW(childOf<TextField>(*tile, row->symbol, child)) << child;
    }
    EXPECT_EQ(factory.create(nullptr), nullptr);
    // instance() has already made the factory by now; constructing a second one directly throws.
    EXPECT_THROW(DashboardFactory(), std::logic_error);
}

}  // namespace

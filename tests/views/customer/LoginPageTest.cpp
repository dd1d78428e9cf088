/*
 * Runs the login page from its request for a QR code to the moment it asks for the customer page.
 * An answer with a usable text is drawn as a code below the description; other answers lead to a
 * notice or an alert, in some cases with the spinner left turning. A login replaces whatever the
 * page shows with a confirmation, whose timed steps end in the action that opens the customer
 * page. The remaining tests remove the page at different moments and check that its request,
 * animation, timers and language listener have no effect afterwards. Positions are worked out for
 * a screen of 1280 x 800.
 */
#include "support/CustomerFixture.h"

#include "core/enum/LanguageEnum.h"
#include "data/api/ApiUser.h"
#include "platform/library/Library.h"
#include "platform/picture/QrCode.h"
#include "views/components/loading/ConfirmTurn.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/NoContent.h"
#include "views/customer/LoginPage.h"

#include <QJsonArray>

using namespace core;
using namespace hub;
using namespace views;
using namespace std::chrono_literals;

using platform::library::Library;

namespace {

class LoginPageTest : public testsupport::CustomerTest {
protected:
    void open() {
        page = std::make_shared<LoginPage>();
        stage.addChild(page);
    }
    // The description's height depends on its text and width, so the tests measure it instead of
    // fixing a number; both the code and the notice are placed from this edge.
    double descriptionBottom() const {
        return page->tfDescription()->y() + page->tfDescription()->height();
    }
    std::shared_ptr<platform::DisplayObject> confirmPart(const char* name) const {
        return page->confirmation()->getChildByName(name);
    }
    // The notice is centred in the room between the description and the bottom of the screen. With
    // a description ending at 300 and a notice 100 high, the room is 500, the gap (500 - 100) / 2
    // = 200 and y = 500. The method returns void because ASSERT_NE needs that; a failed assertion
    // ends this helper, not the calling test.
    void expectNoContentBelowTheDescription() {
        ASSERT_NE(page->noContent(), nullptr);
        const auto& notice = page->noContent();
        EXPECT_EQ(notice->parent(), page.get());
        EXPECT_EQ(notice->tfMessage()->text(), L::i18n(Index::DIALOG_ERROR_API_LOADING));
        EXPECT_DOUBLE_EQ(notice->x(), (1280 - NoContent::WIDTH) / 2);
        const double room = 800 - descriptionBottom();
        EXPECT_DOUBLE_EQ(notice->y() - descriptionBottom(), (room - notice->height()) / 2);
    }

    std::shared_ptr<LoginPage> page;
};

TEST_F(LoginPageTest, ShowsTheCodeOfTheAnswerRightBelowTheDescription) {
    open();
    EXPECT_EQ(page->tfTitle()->text(), "Dorv Login - So funktioniert's");
    EXPECT_EQ(page->tfDescription()->text(), L::i18n(Index::TEXT_QRCODE_DESCRIPTION));
    ASSERT_NE(page->header(), nullptr);
    ASSERT_NE(page->spinner(), nullptr);
    EXPECT_EQ(page->spinner()->x(), 640);
    EXPECT_EQ(page->spinner()->y(), 400);
    EXPECT_TRUE(page->spinner()->turning());
    auto* request = waiting("/QRCode");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->request.url, "https://main.test/api/DORV/98/5/QRCode");

    answerCode();
    EXPECT_EQ(page->spinner(), nullptr);
    ASSERT_NE(page->code(), nullptr);
    EXPECT_FALSE(page->code()->smoothing());
    // The picture is the code of the answer's text.
    EXPECT_EQ(page->code()->bitmapData(),
              platform::device::QrCode::picture(kQrCode, 400)
                  .convertToFormat(page->code()->bitmapData().format()));
    // The code is 400 wide and centred: (1280 - 400) / 2 = 440.
    EXPECT_EQ(page->code()->x(), 440);
    EXPECT_DOUBLE_EQ(page->code()->y(), descriptionBottom());
    EXPECT_LT(page->code()->y() + 400, 800);
    EXPECT_TRUE(alerts->open().empty());
}

TEST_F(LoginPageTest, TheHeaderPictureIsTheFaceAndLiesUnderNothingThePageShows) {
    open();
    answerCode();
    ASSERT_NE(page->header(), nullptr);
    ASSERT_NE(page->code(), nullptr);
    expectHeaderUnder(*page->header(),
                      {page->tfTitle().get(), page->tfDescription().get(), page->code().get()});
}

TEST_F(LoginPageTest, ACodeThatWouldPassTheBottomIsRaisedToStandAbove) {
    // The same page with a narrow description: it wraps into a tall block.
    QJsonObject symbol =
        QJsonDocument::fromJson(Library::instance().readFile("customer/mcLoginPage.json")).object();
    QJsonArray children = symbol.value("children").toArray();
    // toObject gives a copy, so each changed child has to be put back into the array, and the
    // array into the symbol further down. Without these steps the narrow width would be lost.
    for (int i = 0; i < children.size(); ++i) {
        QJsonObject c = children[i].toObject();
        if (c.value("name") == "tfDescription") c["width"] = 160;
        children[i] = c;
    }
    symbol["children"] = children;
    // The changed symbol must be registered before the page is opened, since the page is built
    // from it.
    ASSERT_TRUE(Library::instance().addSymbol(symbol));
    open();
    answerCode();
    // Makes sure that the case really arises: directly below this description the code would end
    // beyond 800.
    ASSERT_GT(descriptionBottom() + 400, 800);
    // 370 + 400 = 770, so the raised code ends 30 above the bottom of the screen and overlaps the
    // tall description instead of being cut off.
    EXPECT_EQ(page->code()->y(), 370);
    EXPECT_EQ(page->code()->x(), 440);
}

TEST_F(LoginPageTest, AnAnswerWithoutAUsableCodeShowsTheNotice) {
    // A usable code is a non-empty text under qrCode in a JSON object; each row breaks one part of
    // that. The last row has a valid text, but 4000 letters exceed the 2953 bytes that the largest
    // QR code can hold, so the failure comes from drawing it.
    const struct {
        const char* name;
        int status;
        QByteArray body;
    } cases[] = {
        {"no qrCode", 200, R"({"issuer":"098005"})"},
        {"an empty qrCode", 200, R"({"qrCode":""})"},
        {"a qrCode that is no text", 200, R"({"qrCode":42})"},
        {"a list", 200, R"([{"qrCode":"x"}])"},
        {"no content", 204, {}},
        {"a text too long for any code", 200,
         json(QJsonObject{{"qrCode", QString(4000, QChar('a'))}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        answer("/QRCode", c.status, c.body);
        EXPECT_EQ(page->spinner(), nullptr);
        EXPECT_EQ(page->code(), nullptr);
        expectNoContentBelowTheDescription();
        // These transfers succeeded, so the guest sees the notice without an alert; that separates
        // them from the failures in the next test.
        EXPECT_TRUE(alerts->open().empty());
        stage.removeChild(page.get());
    }
}

TEST_F(LoginPageTest, AFailedTransferBringsTheAlertThenTheNoticeAnErrorAnswerOnlyTheAlert) {
    open();
    answer("/QRCode", 0);
    EXPECT_EQ(alertMessages(), QStringList{L::i18n(Index::DIALOG_ERROR_API_LOADING)});
    EXPECT_EQ(page->spinner(), nullptr);
    expectNoContentBelowTheDescription();
    // It fades in from transparent in 0.5 s.
    EXPECT_DOUBLE_EQ(page->noContent()->alpha(), 0);
    advance(250ms);
    // More than half the alpha after half the time: the fade starts fast and slows down, so a
    // linear one would not pass.
    EXPECT_GT(page->noContent()->alpha(), 0.5);
    advance(260ms);
    EXPECT_DOUBLE_EQ(page->noContent()->alpha(), 1);
    stage.removeChild(page.get());

    const struct {
        const char* name;
        int status;
        QByteArray body;
    } spinnerStays[] = {
        {"server error", 500, R"({"error":"down"})"},
        {"not JSON", 200, "<html>oops</html>"},
    };
    for (const auto& c : spinnerStays) {
        SCOPED_TRACE(c.name);
        // Closes the alert left by the round before, in the first round the one of the failed
        // transfer, so that each round finds exactly one message.
        alerts->press(0);
        open();
        answer("/QRCode", c.status, c.body);
        EXPECT_EQ(alertMessages(), QStringList{L::i18n(Index::DIALOG_ERROR_API_LOADING)});
        ASSERT_NE(page->spinner(), nullptr);
        EXPECT_TRUE(page->spinner()->turning());
        EXPECT_EQ(page->noContent(), nullptr);
        EXPECT_EQ(page->code(), nullptr);
        // Waits long enough to show that no late notice replaces the spinner.
        advance(5000ms);
        EXPECT_NE(page->spinner(), nullptr);
        stage.removeChild(page.get());
    }
}

TEST_F(LoginPageTest, ALoginPlaysTheConfirmationAndAsksForTheCustomerPage225sLater) {
    open();
    EXPECT_TRUE(context.findSingle<SignalRManager>());  // the page made the adapter
    answerCode();
    // Read before the login, because the code is gone from the page afterwards.
    const double codeY = page->code()->y();
    login();
    ASSERT_TRUE(ConfigManager::instance().customer);
    EXPECT_EQ(page->code(), nullptr);
    ASSERT_NE(page->confirmation(), nullptr);
    EXPECT_EQ(page->confirmation()->x(), 640);
    // The confirmation is placed by its centre, half of the code's 400 below the code's top edge,
    // so it appears in the middle of where the code was.
    EXPECT_DOUBLE_EQ(page->confirmation()->y(), codeY + 200);
    auto ring = confirmPart("mcLoadingAni");
    auto mark = confirmPart("mcCircle");
    auto logo = confirmPart("mcLogoGray");
    EXPECT_TRUE(ring->visible());
    EXPECT_FALSE(mark->visible());

    advance(375ms);
    // An even pace: half-way at half the time.
    EXPECT_NEAR(ring->rotation(), 80, 4);
    // 375 + 360 = 735 ms, 15 ms before the ring ends at 750; the next 30 ms lead past it to 765
    // and the mark takes the ring's place.
    advance(360ms);
    EXPECT_TRUE(ring->visible());
    advance(30ms);
    EXPECT_FALSE(ring->visible());
    EXPECT_TRUE(mark->visible());
    EXPECT_TRUE(logo->visible());
    // 985 ms in all. The grey logo outlasts the ring and is hidden somewhere between 765 and 985
    // ms.
    advance(220ms);
    EXPECT_FALSE(logo->visible());
    EXPECT_TRUE(selected.empty());

    // 0.75 s + 1.5 s after the announcement.
    advance(2235ms - 985ms);
    // 2235 ms since the login, still 15 ms short of 750 + 1500 = 2250; the 30 ms that follow cross
    // that point.
    EXPECT_TRUE(selected.empty());
    advance(30ms);
    EXPECT_EQ(selected, std::vector<const ActionEnum*>{&ActionEnum::MY_KORVELS});
    // The action must come once: a timer that repeated itself would add a second entry here.
    advance(5000ms);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(LoginPageTest, LeavingDuringTheConfirmationOpensNothingAfterwards) {
    const struct {
        const char* name;
        platform::Millis leaveAfter;
    } cases[] = {{"while the ring turns", 300ms}, {"while the switch waits", 1000ms}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        int asked = 0;
        // Listens on the page itself. Once removed, the page has no stage above it, so an action
        // it still sent would not show up in selected.
        page->addEventListener(AppEvent::ACTION_SELECTED, [&](platform::Event&) { ++asked; });
        answerCode();
        login();
        advance(c.leaveAfter);
        // These shared pointers keep the parts alive after the page has gone, so their state can
        // be compared with the values taken just before the removal.
        auto ring = confirmPart("mcLoadingAni");
        auto mark = confirmPart("mcCircle");
        const double rotation = ring->rotation();
        const bool marked = mark->visible();
        stage.removeChild(page.get());
        EXPECT_EQ(page->header(), nullptr);
        advance(5000ms);
        EXPECT_EQ(asked, 0);
        EXPECT_TRUE(selected.empty());
        EXPECT_EQ(ring->rotation(), rotation);
        EXPECT_EQ(mark->visible(), marked);

        // Nor does a later login reach the removed page.
        login("guest-token-2");
        advance(5000ms);
        EXPECT_EQ(asked, 0);
    }
}

TEST_F(LoginPageTest, ALoginWithNoCodeShownConfirmsAtTheScreensCentre) {
    const struct {
        const char* name;
        int status;  // -1: no answer yet
    } cases[] = {{"before the code arrived", -1}, {"after its request failed", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and would still hold the action of the round before.
        selected.clear();
        open();
        // Taken before any answer, while the request is still waiting. With no answer given, the
        // check below proves that the login itself ends the request.
        auto* request = waiting("/QRCode");
        if (c.status >= 0) answer("/QRCode", c.status);
        login();
        EXPECT_FALSE(request->running());
        EXPECT_EQ(page->spinner(), nullptr);
        // In the second round the failed request has already brought a notice; the login has to
        // clear it away.
        EXPECT_EQ(page->noContent(), nullptr);
        EXPECT_EQ(page->code(), nullptr);
        ASSERT_NE(page->confirmation(), nullptr);
        EXPECT_EQ(page->confirmation()->x(), 640);
        // With no code to take the place of, the confirmation falls back to the middle of the 1280
        // x 800 screen.
        EXPECT_EQ(page->confirmation()->y(), 400);
        advance(2300ms);
        EXPECT_EQ(selected, std::vector<const ActionEnum*>{&ActionEnum::MY_KORVELS});
        stage.removeChild(page.get());
        // The condition does the work: it presses alerts away until none is left. The failed
        // request leaves one, the unanswered one leaves none.
        while (alerts->press(0)) {
        }
    }
}

TEST_F(LoginPageTest, LeavingWhileTheCodeIsLoadingClosesTheRequestAndDropsItsAnswer) {
    open();
    leaveWhileWaiting(*page, "/QRCode");
    EXPECT_EQ(page->header(), nullptr);
    EXPECT_EQ(page->code(), nullptr);
    EXPECT_EQ(page->noContent(), nullptr);

    // The client serves the next page as usual.
    open();
    answerCode();
    EXPECT_NE(page->code(), nullptr);
}

TEST_F(LoginPageTest, ALanguageChangeRelabelsAndLaysOutAgainUntilThePageIsRemoved) {
    open();
    answerCode();
    // Dummy texts make the relabelling visible, since both fields must be written anew to lose
    // them.
    page->tfTitle()->setText("x");
    page->tfDescription()->setText("y");
    L::instance().setLocale(&LanguageEnum::FR);
    L::instance().dispatchChangeEvent();
    EXPECT_EQ(page->tfTitle()->text(), L::i18n(Index::LABEL_QRCODE_TITLE));
    EXPECT_EQ(page->tfDescription()->text(), L::i18n(Index::TEXT_QRCODE_DESCRIPTION));
    // The new text may wrap to another height, so the code has to follow the description's new
    // lower edge.
    EXPECT_DOUBLE_EQ(page->code()->y(), descriptionBottom());

    stage.removeChild(page.get());
    // A page that still listened after its removal would overwrite this text at the next change
    // event.
    page->tfTitle()->setText("x");
    L::instance().dispatchChangeEvent();
    EXPECT_EQ(page->tfTitle()->text(), "x");
}

}  // namespace

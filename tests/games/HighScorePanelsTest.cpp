/*
 * Checks the two screens for high scores: the form that saves an entry and the page that lists
 * them. Each fixture's show() puts its screen on the stage; the tests then answer the requests by
 * hand and move time with advance(). The form does not take itself off the stage: it calls the
 * callback it was given, and the one used here counts the call and removes the panel. The counter
 * closes therefore separates a form that finished, by Cancel or by a saved entry, from one that
 * was merely removed.
 */
#include "support/GamesFixture.h"

#include "core/FontManager.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/HighScorePage.h"
#include "games/IntroImageProxy.h"
#include "games/components/HighScoreForm.h"
#include "games/components/HighScoreItem.h"
#include "platform/display/TextField.h"
#include "views/components/lists/ListEmpty.h"
#include "views/components/loading/LoadingBar.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace core;
using namespace games;
using namespace std::chrono_literals;

using platform::TextField;

namespace {

class HighScoreFormTest : public testsupport::GamesTest {
protected:
    std::shared_ptr<HighScoreForm> show(quint32 score = 1200, quint32 rank = 3) {
        // The callback gets the panel as a reference, so it can remove the form without holding a
        // pointer to it. It captures the fixture, which must outlive any call.
        HighScoreForm::Arguments args{6, score, rank, [this](platform::DisplayObject& panel) {
                                          ++closes;
                                          stage.removeChild(&panel);
                                      }};
        auto form = std::make_shared<HighScoreForm>(args);
        stage.addChild(form);
        return form;
    }
    void typeName(HighScoreForm& form, const QString& name) {
        // The tap puts the focus on the input field; the text typed on the stage then goes there.
        tap(form, u"tiUserName"_s);
        stage.typeText(name);
    }
    QJsonObject lastBody() { return QJsonDocument::fromJson(last().request.body).object(); }

    int closes = 0;
};

TEST_F(HighScoreFormTest, EachMissingOrZeroArgumentFailsInTheGivenOrder) {
    const auto close = [](platform::DisplayObject&) {};
    struct Case {
        HighScoreForm::Arguments args;
        const char* error;
    };
    // The checks run gameId, score, rank, callback, and the first that fails throws: with all four
    // missing the error names gameId, with just the id present it names score. A valid rank and
    // callback do not help a zero score.
    const Case cases[] = {
        {{0, 0, 0, {}}, "HighScoreForm: gameId must be provided"},
        {{6, 0, 0, {}}, "HighScoreForm: score must be provided"},
        {{6, 0, 2, close}, "HighScoreForm: score must be provided"},
        {{6, 10, 0, close}, "HighScoreForm: rank must be provided"},
        {{6, 10, 2, {}}, "HighScoreForm: callback must be provided"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Caught by hand because the message matters as well as the type; ADD_FAILURE reports a
        // constructor that did not throw.
        try {
            HighScoreForm form(c.args);
            ADD_FAILURE() << "built";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    EXPECT_NO_THROW(HighScoreForm({6, 10, 2, close}));
}

TEST_F(HighScoreFormTest, TheBodySetsTheScoreAndThePlaceInBoldWhite) {
    auto form = show(1200, 3);
    const auto body = form->childAs<TextField>(u"tfBody"_s);
    const QString points = L::i18n(Index::TEXT_HIGHSCORE_POINTS, 1200);
    const QString place = L::i18n(Index::TEXT_HIGHSCORE_PLACE, 3);
    EXPECT_EQ(body->text(), L::i18n(Index::TEXT_HIGHSCORE_FORM_BODY, points, place));
    for (const QString& part : {points, place}) {
        SCOPED_TRACE(part.toStdString());
        // Both parts are found by their own text in the finished body, so the test does not depend
        // on the word order of a translation. The range ends one past the part's last character.
        const int at = body->text().indexOf(part);
        const auto f = body->getTextFormat(at, at + int(part.size()));
        EXPECT_EQ(f.font, FontManager::META_BLACK);
        EXPECT_EQ(f.size, 22);
        EXPECT_EQ(f.color, 0xFFFFFFu);
    }
    // The first character lies outside both parts; without this check a body set in META_BLACK
    // from end to end would pass.
    EXPECT_NE(body->getTextFormat(0, 1).font, FontManager::META_BLACK);
    EXPECT_EQ(form->childAs<TextField>(u"tfUserName"_s)->text(),
              L::i18n(Index::LABEL_USERNAME).toUpper());
    EXPECT_TRUE(form->childAs<TextField>(u"tiUserName"_s)->text().isEmpty());
    // It fades in.
    EXPECT_EQ(form->alpha(), 0);
    advance(400ms);
    EXPECT_EQ(form->alpha(), 1);
}

TEST_F(HighScoreFormTest, SendSavesTheEntryAndTheAnswerClosesTheForm) {
    auto form = show(1200, 3);
    typeName(*form, u"Mia"_s);
    tap(*form, u"btnSend"_s);
    ASSERT_EQ(http->count(), 1u);
    EXPECT_EQ(last().request.method, u"POST"_s);
    EXPECT_TRUE(last().request.url.endsWith(u"/api/Games/Highscore"_s));
    // Compared as a whole object, so an extra key would fail too: the rank shown in the form is
    // not sent.
    EXPECT_EQ(lastBody(), (QJsonObject{{"gameId", 6},
                                       {"restaurantId", 98},
                                       {"userName", "Mia"},
                                       {"score", 1200},
                                       {"languageId", 1}}));
    // Send alone does not close the form; it waits for the answer.
    EXPECT_EQ(closes, 0);
    answer(200, R"({"saved": true})");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(logContains(L::i18n(Index::LABEL_TOAST_HIGHSCORES)));
}

TEST_F(HighScoreFormTest, AFailedSaveLeavesTheFormOpenAndTheNextSendClosesIt) {
    auto form = show();
    tap(*form, u"btnSend"_s);
    EXPECT_EQ(lastBody().value("userName"), u""_s);  // an empty name goes as it is
    answer(500, "{}");
    // After a failure the form stays usable: a name can still be typed, and Send is free for a
    // second request.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(alerts().size(), 1u);
    typeName(*form, u"Jo"_s);
    tap(*form, u"btnSend"_s);
    EXPECT_EQ(lastBody().value("userName"), u"Jo"_s);
    answer(200, "{}");
    EXPECT_EQ(closes, 1);
}

TEST_F(HighScoreFormTest, ASlowSaveWaitsThirtySecondsBeforeItCountsAsFailed) {
    // An answer after 4 s closes the form: one entry, no alert, nothing to
    // send again.
    auto form = show();
    typeName(*form, u"Mia"_s);
    tap(*form, u"btnSend"_s);
    // Longer than the 3000 ms after which GamePage gives up its fetch of the list; a save has a
    // limit of its own.
    advance(4000ms);
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(closes, 0);
    // The guest taps Send again meanwhile: the save that waits is not sent twice.
    tap(*form, u"btnSend"_s);
    EXPECT_EQ(http->count(), 1u);
    EXPECT_FALSE(last().closed());
    answer(200, "{}");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(http->count(), 1u);

    // No answer at all: the alert comes after 30 s, and the form stays open.
    form = show();
    tap(*form, u"btnSend"_s);
    advance(29999ms);
    EXPECT_TRUE(alerts().empty());
    // 29999 + 1 = 30000 ms, so the limit is tested on both sides of its last millisecond.
    advance(1ms);
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(form->stage());
    // After the failure Send sends again.
    tap(*form, u"btnSend"_s);
    // One save from the first form, one timed out, one sent again: three in all.
    EXPECT_EQ(http->count(), 3u);
}

TEST_F(HighScoreFormTest, CancelClosesWithoutSavingAndARemovedFormClosesItsSave) {
    auto form = show();
    tap(*form, u"btnCancel"_s);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(http->count(), 0u);

    form = show();
    tap(*form, u"btnSend"_s);
    // Removed from outside, not through the callback: the open save is closed, and closes keeps
    // the 1 from the Cancel above even after the wait.
    stage.removeChild(form.get());
    EXPECT_TRUE(last().closed());
    advance(1000ms);
    EXPECT_EQ(closes, 1);
}

class HighScorePageTest : public testsupport::GamesTest {
protected:
    std::shared_ptr<HighScorePage> show(quint32 gameId) {
        auto page = std::make_shared<HighScorePage>();
        // The id is set before the page goes on the stage; when show() returns, the fetch for it
        // is already out.
        page->setGameId(gameId);
        stage.addChild(page);
        return page;
    }
};

TEST_F(HighScorePageTest, TenEntriesGiveTenRowsSeventyPixelsApartWithTheirSnapPoints) {
    auto page = show(1);
    EXPECT_TRUE(fetched(1));
    EXPECT_TRUE(logContains(u"*** game id: 1"_s));
    EXPECT_TRUE(page->spinner() && page->spinner()->stage());
    EXPECT_EQ(page->getChildAt(1)->name(), u"bmGamesBackground"_s);
    ASSERT_TRUE(page->intro());
    // The list page shows the intro without its text.
    EXPECT_FALSE(page->intro()->view()->getChildByName(u"tfGameIntro"_s));
    advance(400ms);
    EXPECT_EQ(page->intro()->view()->x(), 80);
    EXPECT_EQ(page->intro()->view()->scaleX(), 0.8);
    EXPECT_EQ(page->intro()->view()->y(), 150);

    answer(200, scores({900, 800, 800, 800, 500, 400, 300, 200, 100, 50}));
    EXPECT_FALSE(page->spinner());
    ASSERT_EQ(page->items().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const auto& row = page->items()[i];
        EXPECT_EQ(row->x(), 30);
        EXPECT_EQ(row->y(), 70.0 * double(i));
        // Equal scores take their own places in the list.
        EXPECT_EQ(row->childAs<TextField>(u"tfRank"_s)->text(), QString::number(i + 1));
    }
    EXPECT_EQ(page->items()[0]->childAs<TextField>(u"tfScore"_s)->text(), u"900"_s);
    EXPECT_EQ(page->items()[0]->childAs<TextField>(u"tfUser"_s)->text(), u"Guest 1"_s);
    std::vector<double> snaps;
    // A snap point is the container's y that brings row i to where row 0 rests: 134 for the first,
    // 134 - 70 * 9 = -496 for the last.
    for (int i = 0; i < 10; ++i) snaps.push_back(134 - 70 * i);
    EXPECT_EQ(page->snapPoints(), snaps);
    EXPECT_EQ(page->snapPoints().back(), -496);
    EXPECT_EQ(page->mcContainer->x(), 450);
    EXPECT_EQ(page->mcContainer->y(), 134);
    // Back is on top, and removes the page.
    EXPECT_EQ(page->getChildIndex(page->btnBack().get()), page->numChildren() - 1);
    tap(*page->btnBack());
    EXPECT_FALSE(page->stage());
}

TEST_F(HighScorePageTest, AnswersWithoutEntriesShowTheEmptyListNotice) {
    struct Case {
        int status;
        QByteArray body;
    };
    // The 202 brings one entry and still counts as without entries, so the body alone does not
    // decide.
    const Case cases[] = {{200, scores({})}, {204, {}}, {202, scores({100})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        auto page = show(3);
        answer(c.status, c.body);
        EXPECT_TRUE(page->items().empty());
        ASSERT_TRUE(page->emptyNotice());
        EXPECT_EQ(page->emptyNotice()->tfText()->text(), L::i18n(Index::LABEL_LIST_EMPTY));
        EXPECT_EQ(page->getChildIndex(page->btnBack().get()), page->numChildren() - 1);
        // Beside the intro picture, in the rows' column, once the picture has
        // come to rest.
        advance(300ms);
        const QRectF notice = page->emptyNotice()->getBounds(&stage);
        EXPECT_FALSE(notice.intersects(page->intro()->view()->getBounds(&stage)));
        // The column starts at the container's 450 plus the rows' 30; half of 770 further on its
        // middle is 480 + 385 = 865.
        EXPECT_NEAR(notice.center().x(), 450 + 30 + 770 / 2, 1);
        EXPECT_LE(notice.right(), 1280);
        stage.removeChild(page.get());
    }
}

TEST_F(HighScorePageTest, AnIdOutsideTheTableShowsNoIntroButFetchesTheList) {
    auto page = show(2);
    EXPECT_TRUE(fetched(2));
    // The intro's view exists even with nothing in it, so an unknown id gives an empty view rather
    // than null.
    EXPECT_EQ(page->intro()->view()->numChildren(), 0);
}

TEST_F(HighScorePageTest, AFailedFetchKeepsTheSpinnerAndARemovalClosesTheRequest) {
    auto page = show(5);
    answer(500, "{}");
    EXPECT_EQ(alerts().size(), 1u);
    // Unlike GamePage, which returns to its intro, the list page stays as it is after a failure,
    // spinner included.
    EXPECT_TRUE(page->spinner() && page->spinner()->stage());
    stage.removeChild(page.get());

    page = show(5);
    // Taken while the page is on the stage, so that the same request can be asked after the
    // removal.
    auto& call = last();
    stage.removeChild(page.get());
    EXPECT_TRUE(call.closed());
    EXPECT_FALSE(page->spinner());
}

}  // namespace

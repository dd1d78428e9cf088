/*
 * Drives a GamePage through its states with a ScriptedGame as its game and answers its requests by
 * hand. Start leads from Intro to Playing; the game's end raises a cover and sends the fetch of
 * the high scores; the answer then decides between the entry form and the game-over panel, and
 * closing either leads back to Intro. A panel needs both the answer and the end of the cover's two
 * seconds, so tests supply both before they look for one. A failed fetch skips the panels.
 */
#include "support/GamesFixture.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/GamePage.h"
#include "games/HighScorePage.h"
#include "games/IntroImageProxy.h"
#include "games/components/GameOver.h"
#include "games/components/HighScoreForm.h"
#include "games/gamelib/GameEvent.h"
#include "views/components/loading/LoadingBar.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace core;
using namespace games;
using namespace std::chrono_literals;

using State = GamePage::State;

namespace {

class GamePageTest : public testsupport::GamesTest {
protected:
    // The game goes in before the page joins the stage, so the page has its game by the time it is
    // shown.
    GamePageTest() {
        page->addGame(game);
        stage.addChild(page);
    }
    void start() { tap(*page, u"btnStart"_s); }
    // Plays one game to its end with a score; the fetch goes out.
    void play(int score) {
        start();
        // A failed ASSERT in a helper returns from the helper alone; the calling test runs on.
        ASSERT_EQ(page->state(), State::Playing);
        // finish() stores the score before it dispatches LOST, so the score can be read the moment
        // the end arrives.
        game->finish(score);
    }
    // False for null as well as for an object off this stage, so a dropped panel and a detached
    // one read alike. It does not look at visible().
    bool shown(const std::shared_ptr<platform::DisplayObject>& o) const {
        return o && o->stage() == &stage;
    }

    std::shared_ptr<ScriptedGame> game = std::make_shared<ScriptedGame>(6);
    std::shared_ptr<GamePage> page = std::make_shared<GamePage>();
};

TEST_F(GamePageTest, AScoreQualifiesWithItsPlaceAheadOfEqualScores) {
    QList<quint32> fifteen;
    // The counter is unsigned, yet the loop ends: after 100 comes 0, which fails the condition
    // before a subtraction could wrap.
    for (quint32 s = 1500; s >= 100; s -= 100) fifteen.append(s);
    struct Case {
        const char* name;
        quint32 score;
        QList<quint32> list;
        bool qualifies;
        quint32 rank;
    };
    // A rank is one more than the number of strictly greater entries: 500 against 900, 500, 500,
    // 300 has one above it and takes place 2. To qualify, a score must be above 0 and its rank
    // within fifteen places, so 100 enters at 15 while 99, at 16, stays out. rankOf() gives a
    // place even to a score that does not qualify: 0 on an empty list has rank 1.
    const Case cases[] = {
        {"a score of 0 never", 0, {}, false, 1},
        {"an empty list: rank 1", 10, {}, true, 1},
        {"below all ten fetched: rank 11",
         5,
         {900, 800, 700, 600, 500, 400, 300, 200, 100, 50},
         true,
         11},
        {"equal scores: ahead of them", 500, {900, 500, 500, 300}, true, 2},
        {"fifteen entries, below the last", 99, fifteen, false, 16},
        {"fifteen entries, equal to the last", 100, fifteen, true, 15},
        {"fifteen entries, a new best", 2000, fifteen, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GamePage::qualifies(c.score, c.list), c.qualifies);
        EXPECT_EQ(GamePage::rankOf(c.score, c.list), c.rank);
    }
}

TEST_F(GamePageTest, TheIntroShowsTheGamesTextAndLabelledButtons) {
    EXPECT_EQ(page->state(), State::Intro);
    EXPECT_TRUE(shown(page->intro()->view()));
    EXPECT_EQ(page->intro()->view()->y(), GamePage::INTRO_Y);
    const auto label = [&](const QString& button) {
        return page->childAs<platform::DisplayObjectContainer>(button)
            ->childAs<platform::TextField>(u"tfLabel"_s)
            ->text();
    };
    EXPECT_EQ(label(u"btnStart"_s), L::i18n(Index::BTN_START).toUpper());
    EXPECT_EQ(label(u"btnHighScore"_s), L::i18n(Index::BTN_HIGHSCORE).toUpper());
    EXPECT_EQ(page->intro()->view()->childAs<platform::TextField>(u"tfGameIntro"_s)->text(),
              L::i18n(Index::TEXT_GAMEINTRO_TICTACTOE));
    // The buttons lie above the intro.
    EXPECT_GT(page->getChildIndex(page->getChildByName(u"btnStart"_s).get()),
              page->getChildIndex(page->intro()->view().get()));
}

TEST_F(GamePageTest, AQualifyingScoreOpensTheFormAndItsCloseBringsTheIntroBack) {
    play(500);
    EXPECT_EQ(page->state(), State::Covered);
    EXPECT_FALSE(shown(game->view()));
    EXPECT_TRUE(shown(page->cover()));
    ASSERT_TRUE(fetched(6));
    answer(200, scores({900, 500, 500, 300}));
    // The answer alone opens nothing yet, as the cover holds for two seconds from the fetch.
    advance(2000ms);
    ASSERT_TRUE(page->form());
    EXPECT_FALSE(shown(page->cover()));
    EXPECT_EQ(page->form()->rank(), 2u);
    EXPECT_EQ(page->form()->score(), 500u);
    EXPECT_EQ(page->form()->gameId(), 6u);

    tap(*page->form(), u"btnCancel"_s);
    EXPECT_EQ(page->state(), State::Intro);
    EXPECT_FALSE(page->form());
    EXPECT_TRUE(shown(page->intro()->view()));
    EXPECT_EQ(http->count(), 1u);  // nothing saved

    // Start plays the same game object again.
    start();
    EXPECT_EQ(page->state(), State::Playing);
    EXPECT_EQ(game->set->starts, 2);
    // The set is reset for each game as well as started, so the points of the last game do not
    // carry over.
    EXPECT_EQ(game->set->resets, 2);
}

TEST_F(GamePageTest, AScoreOfZeroOrOneBelowAFullListLeadsToTheGameOverPanel) {
    QList<int> fifteen;
    for (int s = 1500; s >= 100; s -= 100) fifteen.append(s);
    // 0 is refused even by an empty list; 50 has fifteen greater entries and would be 16th. Both
    // passes share one page, so btnRestart must have led back to Intro before the second play().
    for (const auto& [score, list] : {std::pair{0, QList<int>{}}, std::pair{50, fifteen}}) {
        SCOPED_TRACE(score);
        play(score);
        answer(200, scores(list));
        advance(2000ms);
        ASSERT_TRUE(page->gameOver());
        EXPECT_FALSE(page->form());
        tap(*page->gameOver(), u"btnRestart"_s);
        EXPECT_EQ(page->state(), State::Intro);
        EXPECT_FALSE(page->gameOver());
    }
}

TEST_F(GamePageTest, TheCoverStaysTwoSecondsFromTheFetchOrGoesAtALateAnswer) {
    // With 300 ms the answer has to wait: 300 + 1699 leaves the cover up at 1999, and the last
    // millisecond opens the panel. With 2500 ms the two seconds are already over, so the panel
    // opens with the answer itself. 2500 stays below the 3000 ms at which the fetch counts as
    // failed.
    for (platform::Millis answerAfter : {300ms, 2500ms}) {
        SCOPED_TRACE(answerAfter.count());
        play(10);
        advance(answerAfter);
        answer(200, scores({}));
        if (answerAfter < 2000ms) {
            advance(2000ms - answerAfter - 1ms);
            EXPECT_EQ(page->state(), State::Covered);
            EXPECT_TRUE(shown(page->cover()));
            advance(1ms);
        }
        EXPECT_EQ(page->state(), State::Panel);
        EXPECT_FALSE(page->cover());
        ASSERT_TRUE(page->form());
        EXPECT_EQ(page->form()->rank(), 1u);
        tap(*page->form(), u"btnCancel"_s);
    }
}

TEST_F(GamePageTest, AFailedFetchLeadsStraightBackToTheIntroWithoutAPanel) {
    // Nothing was compared, so no panel may say whether the score entered the
    // list: the alert, then the intro with Start and Highscore.
    struct Failure {
        const char* what;
        std::function<void()> happen;
    };
    // Kept as functions because the failure must happen after the game has ended and its fetch is
    // out.
    const Failure failures[] = {
        {"status 500", [&] { answer(500, "{}"); }},
        {"a dropped connection", [&] { failTransfer(); }},
        {"no answer within the idle time-out", [&] { advance(3000ms); }},
    };
    for (bool keepView : {false, true}) {
        for (const Failure& f : failures) {
            SCOPED_TRACE(std::string(f.what) + (keepView ? ", the view kept" : ""));
            // Alerts add up over the six passes, so each pass compares with its own starting
            // count.
            const std::size_t alertsBefore = alerts().size();
            start();
            ASSERT_EQ(page->state(), State::Playing);
            // The branch that dispatches on the view skips finish(), so the points must be in
            // place first.
            game->set->points = 700;
            if (keepView)
                game->view()->dispatchEvent(GameEvent(GameEvent::WON));
            else
                game->finish(700);
            ASSERT_EQ(page->state(), State::Covered);
            f.happen();
            EXPECT_EQ(alerts().size(), alertsBefore + 1);
            EXPECT_EQ(page->state(), State::Intro);
            EXPECT_FALSE(page->cover());
            EXPECT_FALSE(page->gameOver());
            EXPECT_FALSE(page->form());
            EXPECT_FALSE(shown(game->view()));
            EXPECT_TRUE(shown(page->intro()->view()));
            EXPECT_TRUE(shown(page->getChildByName(u"btnStart"_s)));
            EXPECT_TRUE(shown(page->getChildByName(u"btnHighScore"_s)));
            // Longer than the cover's two seconds: a timer left running by the failed fetch would
            // open its panel within this span.
            advance(5000ms);
            EXPECT_EQ(page->state(), State::Intro) << "no panel follows later";
            EXPECT_FALSE(page->gameOver());
        }
    }
    // Start plays again.
    start();
    EXPECT_EQ(page->state(), State::Playing);
}

TEST_F(GamePageTest, AnAnswerWithoutAListLetsEveryScoreInAtRankOne) {
    play(10);
    // 204 counts as an answer with an empty list, not as a failure, so the form opens.
    answer(204);
    advance(2000ms);
    ASSERT_TRUE(page->form());
    EXPECT_EQ(page->form()->rank(), 1u);
}

TEST_F(GamePageTest, APageRemovedWhileItFetchesOrWaitsShowsNothingLater) {
    for (bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "waiting out the two seconds" : "fetching");
        // New objects for each pass, so that the count of destroys starts at 0.
        game = std::make_shared<ScriptedGame>(6);
        page = std::make_shared<GamePage>();
        page->addGame(game);
        stage.addChild(page);
        play(300);
        auto& call = last();
        if (answered) answer(200, scores({}));
        stage.removeChild(page.get());
        EXPECT_EQ(game->set->destroys, 1);
        // Removal closes a request that is still open; one that was answered before does not count
        // as closed.
        EXPECT_EQ(call.closed(), !answered);
        EXPECT_FALSE(page->cover());
        advance(5000ms);
        EXPECT_FALSE(page->form());
        EXPECT_FALSE(page->gameOver());
    }
}

TEST_F(GamePageTest, HighscoreOpensTheListOfThisGameOverThePage) {
    // No game has been played, so the fetch seen here comes from opening the list.
    tap(*page, u"btnHighScore"_s);
    ASSERT_TRUE(page->highScorePage());
    EXPECT_TRUE(shown(page->highScorePage()));
    EXPECT_TRUE(fetched(6));
    answer(200, scores({300, 200}));
    tap(*page->highScorePage(), u"btnBack"_s);
    EXPECT_FALSE(shown(page->highScorePage()));
    EXPECT_EQ(page->state(), State::Intro);
}

}  // namespace

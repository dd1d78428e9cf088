/*
 * Plays games of catching makis on a simulated clock and checks spawning, falling, catching,
 * missing, scoring and clean-up at exact times. The fixture supplies the game, its scheduler and
 * the count of lost events. catchFor() and catchStep() play so that makis are caught, avoidStep()
 * so that they are missed. Tests that need a catch or a miss at an exact height advance by one 40
 * ms tick at a time and move the bowl between ticks. The clock and the lost count run on when the
 * game is reset, so a test with several games measures from the time each one starts.
 */
#include "support/CatchTheMakiFixture.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"

#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using namespace core;
using namespace games;
using namespace std::chrono_literals;

using testsupport::CatchTheMakiTest;

namespace {

TEST_F(CatchTheMakiTest, AFullGameWithoutMissesLasts84SecondsOverThreeLevelsAndSpawns90Makis) {
    game->start();
    // After each time: the level shown and the makis spawned so far.
    struct Mark {
        // Simulated milliseconds on the scheduler's clock, which stands at 0 when this game
        // starts.
        double at;
        int level;
        std::size_t makis;
    };
    // Thirty makis come in each level, 1500, 800 and 500 ms apart. Level 1 therefore ends at 30 x
    // 1500 = 45000, level 2 at 45000 + 30 x 800 = 69000 and level 3 at 69000 + 30 x 500 = 84000.
    // The marks lie on a spawn or a level change, or 1 ms before one, so that a shifted timer
    // shows.
    const Mark marks[] = {{1499, 1, 0},   {1500, 1, 1},   {44999, 1, 29},
                          {45000, 2, 30}, {45799, 2, 30}, {45800, 2, 31},
                          {69000, 3, 60}, {69500, 3, 61}, {83999, 3, 89}};
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.at);
        // Turns the absolute mark into a step from the present time, for example 1500 - 1499 = 1
        // ms.
        catchFor(platform::Millis(mark.at - scheduler().now()));
        EXPECT_EQ(game->level(), mark.level);
        EXPECT_EQ(text(u"level_txt"_s), QString::number(mark.level));
        EXPECT_EQ(game->makis().size(), mark.makis);
        EXPECT_EQ(lost, 0);
    }
    // This last millisecond, from 83999 to 84000, brings both the 90th maki and the end of the
    // game.
    catchFor(1ms);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(lostBubbles);
    EXPECT_FALSE(game->spawning());
    ASSERT_EQ(game->makis().size(), 90u);
    // Every maki is caught but those still falling when the last level ends.
    int points = 0;
    std::size_t caught = 0;
    for (const auto& maki : game->makis()) {
        if (!maki->caught()) continue;
        ++caught;
        points += maki->getMakiType();
    }
    // Up to three late makis may still be in the air when the game stops, and those do not score.
    EXPECT_GE(caught, 87u);
    EXPECT_EQ(game->score(), points);
    EXPECT_EQ(text(u"punkte_txt"_s), QString::number(points));
    EXPECT_EQ(game->lives(), 3);
    // The game is over: nothing more comes.
    catchFor(5000ms);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(game->makis().size(), 90u);
}

TEST_F(CatchTheMakiTest, EachKindFallsAtItsLevelsSpeedTheGoldMakiThreePixelsFaster) {
    game->start();
    std::set<std::pair<int, QString>> seen;  // level and kind
    std::size_t checked = 0;
    while (lost == 0) {
        catchFor(20ms);
        // No maki is missed, so the list holds them in spawn order, 30 per level.
        const auto makis = game->makis();
        for (; checked < makis.size(); ++checked) {
            const auto& maki = makis[checked];
            SCOPED_TRACE(maki->symbolName().toStdString());
            // Whole-number division maps the spawn order to the level: index 29 gives 0 + 1 = 1,
            // index 30 gives 1 + 1 = 2.
            const int level = int(checked / 30) + 1;
            const bool gold = maki->symbolName() == u"ctm_makiGold_mc"_s;
            EXPECT_EQ(maki->speed(), ctm_gameset::LEVELS[level - 1].fall + (gold ? 3 : 0));
            const auto kind = std::find(ctm_gameset::KIND_CLIPS.begin(),
                                        ctm_gameset::KIND_CLIPS.end(), maki->symbolName());
            ASSERT_NE(kind, ctm_gameset::KIND_CLIPS.end());
            // KIND_CLIPS and POINTS run parallel, so a kind's position in the first picks its
            // points in the second. Reordering one alone would break the pairing.
            EXPECT_EQ(maki->getMakiType(),
                      ctm_gameset::POINTS[kind - ctm_gameset::KIND_CLIPS.begin()]);
            EXPECT_GE(maki->x(), ctm_maki::MIN_X);
            EXPECT_LT(maki->x(), ctm_maki::MAX_X);
            // Each tick takes it its speed lower.
            const double y = maki->y();
            // Stops at the first change of height, so the difference is a single tick's fall. If
            // the maki stops falling first, the speed check is skipped.
            scheduler().advanceUntil([&] { return maki->y() != y || !maki->falling(); }, 100ms);
            if (maki->falling()) {
                EXPECT_EQ(maki->y() - y, maki->speed());
            }
            seen.insert({level, maki->symbolName()});
        }
    }
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(game->lives(), 3);
    // Every kind came in every level.
    EXPECT_EQ(seen.size(), 12u);
}

TEST_F(CatchTheMakiTest, AMakiMeetingTheCatchZoneOnlyAtY590OrBelowFallsOnAndIsMissedAtY770) {
    game->start();
    advance(1500ms);
    ASSERT_EQ(game->makis().size(), 1u);
    auto maki = game->makis()[0];
    // Keeps the bowl away from the maki until the height is right: a maki left of 640 sends it to
    // 1180, any other to 100.
    moveBowlTo(maki->x() < 640 ? 1180 : 100);
    // Tick by tick, until the next tick would take it to 590 or more.
    while (maki->y() + maki->speed() < ctm_maki::CATCH_LIMIT_Y) advance(40ms);
    // Here y is still above the limit on the screen, and the next tick reaches it. With a fall of
    // 10, y would be 580 to 589 now and 590 to 599 after the tick, where a touch no longer counts.
    moveBowlTo(maki->x() + ctm_gameset::POPUP_DX);
    advance(40ms);
    EXPECT_GE(maki->y(), ctm_maki::CATCH_LIMIT_Y);
    // The touch is asserted too, so the missing catch is down to the height and not to a bowl out
    // of reach.
    EXPECT_TRUE(maki->picture()->hitTestObject(*game->schale()->getChildByName(u"hitmask"_s)));
    EXPECT_FALSE(maki->caught());
    EXPECT_EQ(game->score(), 0);
    int killed = 0;
    platform::Scope l;
    maki->addEventListener(l, ctm_maki::KILL_MAKI, [&](platform::Event&) {
        ++killed;
        // The event must come on the first tick that reaches MISS_Y: y is at or past it, and one
        // fall earlier it was not.
        EXPECT_GE(maki->y(), ctm_maki::MISS_Y);
        EXPECT_LT(maki->y() - maki->speed(), ctm_maki::MISS_Y);
    });
    scheduler().advanceUntil([&] { return killed > 0; }, 3000ms);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(maki->parent());
    const auto left = game->makis();
    EXPECT_EQ(std::find(left.begin(), left.end(), maki), left.end());
    EXPECT_FALSE(maki->falling());
    EXPECT_EQ(game->lives(), 2);
    EXPECT_FALSE(lifeShown(3));
    EXPECT_TRUE(lifeShown(2));
}

TEST_F(CatchTheMakiTest, ACaughtMakiScoresShowsItsPointsAndSinksIntoTheBowlFollowingIt) {
    game->start();
    advance(1500ms);
    auto maki = game->makis()[0];
    moveBowlTo(maki->x() < 640 ? 1180 : 100);
    // Under it one tick before its last tick above the limit.
    while (maki->y() + 2 * maki->speed() < ctm_maki::CATCH_LIMIT_Y) advance(40ms);
    // The wait above looks two ticks ahead, not one, so the coming tick still ends short of the
    // limit and the catch counts. With a fall of 10, y would be 570 to 579 now and 580 to 589
    // after it.
    moveBowlTo(maki->x() + ctm_gameset::POPUP_DX);
    advance(40ms);
    ASSERT_TRUE(maki->caught());
    EXPECT_LT(maki->y(), ctm_maki::CATCH_LIMIT_Y);
    // The bowl stands POPUP_DX to the right of the maki, so the offset is minus POPUP_DX. It is
    // fixed at the catch and added to the bowl's place from then on.
    EXPECT_EQ(maki->offset(), maki->x() - game->schale()->x());
    EXPECT_EQ(game->score(), maki->getMakiType());
    EXPECT_EQ(text(u"punkte_txt"_s), QString::number(maki->getMakiType()));
    ASSERT_EQ(game->popups().size(), 1u);
    auto popup = game->popups()[0];
    EXPECT_EQ(popup->text(), QString::number(maki->getMakiType()));
    EXPECT_EQ(popup->x(), maki->x() + 55);
    EXPECT_EQ(popup->y(), maki->y());

    // The popup goes at its 32nd frame.
    int faded = 0;
    platform::Scope l;
    popup->addEventListener(l, ctm_punkte_mc::END_FADE, [&](platform::Event&) {
        ++faded;
        EXPECT_EQ(popup->currentFrame(), 32);
    });
    scheduler().advanceUntil([&] { return faded > 0; }, 2000ms);
    EXPECT_EQ(faded, 1);
    EXPECT_TRUE(game->popups().empty());
    EXPECT_FALSE(popup->parent());

    // The caught maki keeps its height and its place beside the bowl while its
    // picture sinks; it stays on the board.
    const double y = maki->y(), pictureY = maki->picture()->y();
    moveBowlTo(300);
    advance(40ms);
    EXPECT_EQ(maki->x(), 300 + maki->offset());
    EXPECT_EQ(maki->y(), y);
    EXPECT_GT(maki->picture()->y(), pictureY);
    advance(10000ms);
    EXPECT_EQ(maki->y(), y);
    EXPECT_EQ(maki->parent(), game.get());
    EXPECT_EQ(game->score(), maki->getMakiType());
}

TEST_F(CatchTheMakiTest, ThreeMissesHideTheLivesAndStopNewMakisTheFourthEndsTheGame) {
    game->start();
    std::size_t spawnedAtThird = 0;
    for (int miss = 1; miss <= 3; ++miss) {
        SCOPED_TRACE(miss);
        ASSERT_TRUE(
            playUntil([this] { avoidStep(); }, [&] { return game->lives() == 3 - miss; }, 20000ms));
        // Lives vanish from the highest number down: after one miss n < 3 leaves 1 and 2 shown,
        // after three n < 1 leaves none.
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(lifeShown(n), n < 4 - miss) << n;
        EXPECT_EQ(lost, 0);
    }
    // With no lives left spawning() still holds, although no maki is added any more. The levels
    // run on until a fourth miss or the end of level three.
    EXPECT_TRUE(game->spawning());
    spawnedAtThird = game->makis().size();
    ASSERT_GE(spawnedAtThird, 1u);  // still in the air
    ASSERT_TRUE(playUntil([this] { avoidStep(); }, [&] { return lost > 0; }, 20000ms));
    EXPECT_EQ(lost, 1);
    // Strictly fewer, because nothing was added and the fourth missed maki has left the list.
    EXPECT_TRUE(game->makis().size() < spawnedAtThird);
    EXPECT_FALSE(game->spawning());
    EXPECT_EQ(game->score(), 0);
    // Whatever was still falling stops with the game.
    const auto left = game->makis();
    advance(30000ms);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(game->makis(), left);
    for (const auto& maki : left) EXPECT_FALSE(maki->falling());
}

TEST_F(CatchTheMakiTest, AfterThreeMissesTheGameEndsWithLevelThreeWhenTheRestIsCaught) {
    game->start();
    ASSERT_TRUE(playUntil([this] { avoidStep(); }, [&] { return game->lives() == 0; }, 30000ms));
    const std::size_t spawned = game->makis().size();
    ASSERT_TRUE(playUntil([this] { catchStep(); }, [&] { return lost > 0; }, 90000ms));
    // The full 45000 + 24000 + 15000 ms: running out of lives does not shorten the levels.
    EXPECT_EQ(scheduler().now(), 84000);
    EXPECT_EQ(game->makis().size(), spawned);
    EXPECT_EQ(game->level(), 3);
}

TEST_F(CatchTheMakiTest, EveryNextGameStartsAtLevelOneWithAnEmptyBoardAndOneSpawnTimer) {
    for (int played = 1; played <= 3; ++played) {
        SCOPED_TRACE(played);
        game->reset();
        EXPECT_EQ(game->score(), 0);
        EXPECT_EQ(game->level(), 1);
        EXPECT_EQ(game->lives(), 3);
        EXPECT_EQ(text(u"punkte_txt"_s), u"0"_s);
        EXPECT_EQ(text(u"level_txt"_s), u"1"_s);
        for (int n = 1; n <= 3; ++n) EXPECT_TRUE(lifeShown(n));
        EXPECT_TRUE(game->makis().empty());
        EXPECT_TRUE(game->popups().empty());
        EXPECT_EQ(place(*game->schale()), QPointF(640, 620));
        EXPECT_FALSE(game->spawning());
        // The clock is not set back between games, so the spawn times are counted from here.
        const double begin = scheduler().now();
        game->start();
        for (std::size_t n = 0; n <= 3; ++n) {
            // For n = 0 this advances by nothing and expects an empty board. A spawn timer left
            // over from the game before would push a later count above n.
            catchFor(platform::Millis(begin + n * 1500.0 - scheduler().now()));
            EXPECT_EQ(game->makis().size(), n);
        }
        // This game scores, misses and ends, leaving pieces on the board.
        catchFor(20000ms);
        EXPECT_GT(game->score(), 0);
        // reset() does not clear lost, so the nth game is over when the count reaches n.
        ASSERT_TRUE(playUntil([this] { avoidStep(); }, [&] { return lost == played; }, 60000ms));
    }
}

TEST_F(CatchTheMakiTest, ATapMovesTheBowlAtOnceAlsoWithNoMakiAndADragDoesNotPullIt) {
    moveBowlTo(200);
    EXPECT_EQ(place(*game->schale()), QPointF(200, 620));
    stage->pointerDown({700, 300});
    stage->pointerMove({900, 500});
    EXPECT_EQ(game->schale()->x(), 200);
    stage->pointerUp({900, 500});
    game->start();
    // Only x is taken from the tap; its 760 leaves the bowl's height at 620. No time has passed
    // since start(), so the board is still empty.
    tapAt({1000, 760});
    EXPECT_EQ(place(*game->schale()), QPointF(1000, 620));
}

TEST_F(CatchTheMakiTest, ALabelsAndLaterLabelsFillTheScoreAndLifeFields) {
    EXPECT_EQ(text(u"score_txt"_s), L::i18n(Index::LABEL_GAME_SCORE));
    EXPECT_EQ(text(u"leben_txt"_s), L::i18n(Index::LABEL_GAME_LIFE));
    game->localize(GameLabels{.score = u"Score"_s, .life = u"Lives"_s});
    EXPECT_EQ(text(u"score_txt"_s), u"Score"_s);
    EXPECT_EQ(text(u"leben_txt"_s), u"Lives"_s);
}

TEST_F(CatchTheMakiTest, ADestroyedGameStopsEveryMakiAndPopupAndSendsNothing) {
    game->start();
    catchFor(9000ms);
    ASSERT_FALSE(game->makis().empty());
    game->destroy();
    std::map<ctm_maki*, QPointF> places;
    for (const auto& maki : game->makis()) places[maki.get()] = place(*maki);
    const int score = game->score();
    // Longer than the 84000 ms of a whole game, so a surviving timer would have reached the end
    // and raised lost.
    advance(100000ms);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(game->score(), score);
    for (const auto& maki : game->makis()) {
        EXPECT_EQ(place(*maki), places[maki.get()]);
        EXPECT_FALSE(maki->falling());
    }
    for (const auto& popup : game->popups()) EXPECT_FALSE(popup->isPlaying());
}

TEST_F(CatchTheMakiTest, AMakiTakenOffTheScreenStopsFalling) {
    game->start();
    advance(1600ms);
    auto maki = game->makis()[0];
    // Taking the game off the stage takes its makis along, and that alone has to stop them,
    // without destroy() or the end of the game.
    stage->removeChild(game);
    const double y = maki->y();
    advance(1000ms);
    EXPECT_EQ(maki->y(), y);
    EXPECT_FALSE(maki->falling());
}

}  // namespace

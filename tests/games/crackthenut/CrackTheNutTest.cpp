/*
 * Drives a game of remembering squares on a simulated clock, from the show sequence through taps,
 * banners and level changes to reset() and destroy(). Each level runs in a fixed order: the
 * squares fade in, those in toFind() light up, all go dark, and then taps count, which is why
 * tests call waitForTaps() before they tap. Finding every square leads through the Done banner to
 * the next level. A wrong tap leads through the Game Over banner to the lost event two seconds
 * later. The lost count runs on over several games.
 */
#include "support/CrackTheNutFixture.h"

#include <cmath>
#include <set>

using namespace Qt::StringLiterals;
using namespace games;
using namespace std::chrono_literals;

using testsupport::CrackTheNutTest;

namespace {

// Added to a wait so that the frame completing an animation has run: 1000 / 60 is about 16.7 ms.
constexpr platform::Millis FRAME{17};  // a little more than one frame at 60 per second

TEST_F(CrackTheNutTest, TheShowSequenceFadesInLightsUpInTheOrderDrawnAndGoesDarkBeforeTaps) {
    const auto& squares = game->squares();
    ASSERT_EQ(squares.size(), 16u);
    for (const auto& square : squares) {
        EXPECT_EQ(square->alpha(), 0);
        EXPECT_FALSE(square->tapped());
        EXPECT_FALSE(square->lit());
    }
    EXPECT_FALSE(game->takingTaps());
    // The squares light up in the order of this list, order[0] first and order[3] last.
    const auto order = game->toFind();
    ASSERT_EQ(order.size(), 4u);

    advance(50ms);  // square 0 fading in, square 1 not yet
    EXPECT_GT(squares[0]->alpha(), 0);
    EXPECT_LT(squares[0]->alpha(), 1);
    EXPECT_EQ(squares[1]->alpha(), 0);

    // Times in this test count from the start of the sequence, so each wait subtracts what has
    // already passed, here 1650 - 50 = 1600 ms.
    advance(1650ms - 50ms);  // every square in, the first to find lighting up
    for (const auto& square : squares) EXPECT_EQ(square->alpha(), 1);
    EXPECT_TRUE(squares[order[0]]->lit());
    EXPECT_FALSE(squares[order[1]]->lit());
    // A tap during the sequence counts for nothing.
    tapSquare(order[0]);
    EXPECT_FALSE(squares[order[0]]->tapped());
    EXPECT_EQ(game->score(), 0);

    advance(3050ms - 1650ms);  // the third lighting up, the fourth not yet
    EXPECT_TRUE(squares[order[2]]->lit());
    EXPECT_FALSE(squares[order[3]]->lit());
    advance(3650ms - 3050ms);  // all four lit, nothing else
    for (int i = 0; i < 16; ++i) EXPECT_EQ(squares[i]->lit(), isToFind(i)) << i;
    EXPECT_FALSE(game->takingTaps());

    advance(3700ms + FRAME - 3650ms);  // dark together, and the grid takes taps
    for (const auto& square : squares) EXPECT_FALSE(square->lit());
    EXPECT_TRUE(game->takingTaps());
}

TEST_F(CrackTheNutTest, EveryLevelLaysItsGridAtX392Y225Over496PxAndShowsItsFigures) {
    struct Figures {
        int squares, toFind, points;
    };
    // One entry per level, from 1 to 11. Points are per square found and the score carries over:
    // levels 1 and 2 give 4 x 10 = 40 each, level 11 gives 16 x 100 = 1600, and all eleven
    // together 4240.
    const Figures figures[] = {{16, 4, 10},  {16, 4, 10},  {25, 4, 20},  {25, 4, 20},
                               {36, 8, 30},  {36, 8, 30},  {49, 16, 30}, {49, 16, 30},
                               {49, 16, 30}, {49, 16, 30}, {64, 16, 100}};
    int score = 0;
    for (int level = 1; level <= 11; ++level) {
        SCOPED_TRACE(level);
        const Figures& f = figures[level - 1];
        ASSERT_TRUE(waitForTaps());
        EXPECT_EQ(text(u"level_txt"_s), QString::number(level));
        ASSERT_EQ(int(game->squares().size()), f.squares);
        // A set drops duplicates, so its size matches only if each index was drawn once, and its
        // first and last elements bound the range. The two iterators come from separate calls,
        // which needs toFind() to return a reference to one container.
        const std::set<int> drawn(game->toFind().begin(), game->toFind().end());
        EXPECT_EQ(int(drawn.size()), f.toFind);
        EXPECT_GE(*drawn.begin(), 0);
        EXPECT_LT(*drawn.rbegin(), f.squares);

        // The squares share 500 px each way with a gap of 4. For 16 squares sqrt(250000 / 16) =
        // 125, so the side is 121 and the spacing 125. Square 5 is in column 1 of row 1, at (392 +
        // 125, 225 + 125) = (517, 350). No gap follows the last square, so the grid spans 3 x 125
        // + 121 = 496.
        const double side = std::sqrt(500.0 * 500 / f.squares) - 4;
        // Rounded, not cut off, so a root that came out a hair below a whole number would not lose
        // a column.
        const int perRow = int(std::lround(std::sqrt(f.squares)));
        // Starts as a null rectangle, for which united() returns the other one, so the origin does
        // not stretch the result.
        QRectF all;
        for (int i = 0; i < f.squares; ++i) {
            const QRectF b = bounds(i);
            EXPECT_NEAR(b.width(), side, 1e-6);
            EXPECT_NEAR(b.height(), side, 1e-6);
            EXPECT_NEAR(b.x(), 392 + (i % perRow) * 500.0 / perRow, 1e-6);
            EXPECT_NEAR(b.y(), 225 + (i / perRow) * 500.0 / perRow, 1e-6);
            all = all.united(b);
        }
        EXPECT_NEAR(all.x(), 392, 1e-6);
        EXPECT_NEAR(all.y(), 225, 1e-6);
        EXPECT_NEAR(all.width(), 496, 1e-6);
        EXPECT_NEAR(all.height(), 496, 1e-6);

        const int next = level + 1;
        // The list is walked while its squares are tapped, so a tap must not alter toFind()
        // itself; leftToFind() carries the remaining count.
        for (int index : game->toFind()) {
            tapSquare(index);
            score += f.points;
            EXPECT_EQ(game->score(), score);
            EXPECT_EQ(text(u"score_txt"_s), QString::number(score));
            EXPECT_EQ(game->popup()->childAs<platform::TextField>(u"TXT"_s)->text(),
                      u"+"_s + QString::number(f.points));
        }
        // The field changes when the Done banner has left, so waiting for its text means waiting
        // until the next level is laid out.
        ASSERT_TRUE(scheduler().advanceUntil(
            [&] { return text(u"level_txt"_s) == QString::number(next); }, 10000ms));
    }
    EXPECT_EQ(game->level(), 12);
    EXPECT_EQ(lost, 0);
}

TEST_F(CrackTheNutTest, AFoundSquareScoresShowsItsPointsOverItAndASecondTapChangesNothing) {
    ASSERT_TRUE(waitForTaps());
    const int index = firstToFind();
    const auto square = game->squares()[index];
    tapSquare(index);
    EXPECT_TRUE(square->tapped());
    EXPECT_FALSE(square->takesInput());
    EXPECT_EQ(game->score(), 10);
    EXPECT_EQ(game->runningScore(), 10);
    EXPECT_EQ(game->leftToFind(), 3);
    const QPointF centre = bounds(index).center();
    EXPECT_NEAR(game->popup()->x(), centre.x(), 1e-6);
    EXPECT_NEAR(game->popup()->y(), centre.y(), 1e-6);
    EXPECT_TRUE(inFront(*game->popup()));
    advance(300ms + FRAME);
    EXPECT_TRUE(square->lit());

    tapSquare(index);
    EXPECT_EQ(game->score(), 10);
    EXPECT_EQ(game->leftToFind(), 3);
    // Found first, then a wrong one: the game ends all the same.
    tapSquare(firstWrong());
    advance(2000ms + FRAME);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(game->score(), 10);
}

TEST_F(CrackTheNutTest, TheDoneBannerSlidesInWaitsAndSlidesOutBeforeTheNextLevelAndTakesNoTaps) {
    ASSERT_TRUE(waitForTaps());
    findAll();
    EXPECT_EQ(bannerText(), u"Done"_s);
    EXPECT_TRUE(inFront(*game->banner()));
    EXPECT_FALSE(game->takingTaps());
    // level() moves on with the last find, while the field keeps the old number until the banner
    // has gone.
    EXPECT_EQ(game->level(), 2);
    EXPECT_EQ(text(u"level_txt"_s), u"1"_s);
    EXPECT_EQ(game->banner()->x(), -620);
    const double width = game->banner()->width();

    // The banner slides in for 1000 ms, rests for 1000 and slides out for 1000. The three waits
    // end at 1017, 1983 and 3017 ms: just after it arrives, just before it leaves and just after
    // it is out.
    advance(1000ms + FRAME);
    EXPECT_NEAR(game->banner()->x(), (1280 - width) / 2, 1e-6);
    EXPECT_EQ(game->popup()->x(), -300);
    tapSquare(firstWrong());  // ignored
    EXPECT_EQ(game->score(), 40);

    advance(1000ms - 2 * FRAME);  // the pause
    EXPECT_NEAR(game->banner()->x(), (1280 - width) / 2, 1e-6);
    EXPECT_EQ(text(u"level_txt"_s), u"1"_s);
    advance(1000ms + 2 * FRAME);  // slid out; the next level shows
    EXPECT_EQ(game->banner()->x(), -width);
    EXPECT_LE(game->banner()->getBounds(stage.get()).right(), 0);
    EXPECT_EQ(text(u"level_txt"_s), u"2"_s);
    ASSERT_EQ(game->squares().size(), 16u);
    EXPECT_LT(game->squares()[0]->alpha(), 1);  // its show sequence begins
    EXPECT_EQ(game->squares()[1]->alpha(), 0);
    EXPECT_FALSE(game->takingTaps());
    EXPECT_EQ(game->leftToFind(), 4);
    EXPECT_EQ(lost, 0);
}

TEST_F(CrackTheNutTest, AWrongTapEndsTheGameAfterTwoSecondsOfGameOverAndKeepsTheScoreReached) {
    ASSERT_TRUE(waitForTaps());
    tapSquare(firstToFind());
    const int wrong = firstWrong();
    // Held here because the tap takes the square off the grid, and its lack of a parent is checked
    // afterwards.
    const auto square = game->squares()[wrong];
    tapSquare(wrong);
    EXPECT_EQ(bannerText(), u"Game Over"_s);
    EXPECT_TRUE(inFront(*game->banner()));
    EXPECT_EQ(game->popup()->x(), -300);
    EXPECT_FALSE(square->parent());
    EXPECT_FALSE(game->takingTaps());
    EXPECT_EQ(lost, 0);

    // At 1983 ms nothing has been sent yet; another 34 ms gives 2017, just past the two seconds.
    advance(2000ms - FRAME);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(text(u"score_txt"_s), u"10"_s);
    advance(2 * FRAME);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(lostBubbles);
    const auto& banner = *game->banner();
    EXPECT_NEAR(banner.x(), (1280 - banner.width()) / 2, 1e-6);
    EXPECT_NEAR(banner.alpha(), 0.8, 1e-6);
    // Two scores are kept: runningScore() and the field return to 0 when the game ends, while
    // score() holds the 10 reached until reset().
    EXPECT_EQ(game->runningScore(), 0);
    EXPECT_EQ(text(u"score_txt"_s), u"0"_s);
    EXPECT_EQ(game->score(), 10);
    for (const QString& name : {u"TXTHS"_s, u"infos"_s}) {
        const auto notice = game->child(name);
        EXPECT_NEAR(notice->x(), (1280 - notice->width()) / 2, 1e-6) << name.toStdString();
    }
    advance(20000ms);
    EXPECT_EQ(lost, 1);
}

TEST_F(CrackTheNutTest, EachNextGameStartsCleanAndAWrongFirstTapReportsZero) {
    ASSERT_TRUE(waitForTaps());
    tapSquare(game->toFind()[0]);
    tapSquare(game->toFind()[1]);
    tapSquare(firstWrong());
    advance(2000ms + FRAME);
    ASSERT_EQ(lost, 1);
    EXPECT_EQ(game->score(), 20);

    for (int played = 2; played <= 3; ++played) {
        SCOPED_TRACE(played);
        game->reset();
        EXPECT_EQ(game->score(), 0);
        EXPECT_EQ(game->level(), 1);
        EXPECT_EQ(text(u"score_txt"_s), u"0"_s);
        EXPECT_TRUE(game->squares().empty());
        EXPECT_EQ(game->grid()->numChildren(), 0);
        EXPECT_FALSE(game->takingTaps());
        for (const QString& name : {u"infoText_mc"_s, u"TXTHS"_s, u"infos"_s}) {
            // An x of -620 hides a clip only if nothing in it reaches further than 620 px to the
            // right of its origin, so its bounds on the stage are checked as well.
            EXPECT_EQ(game->child(name)->x(), -620) << name.toStdString();
            EXPECT_LE(game->child(name)->getBounds(stage.get()).right(), 0)
                << name.toStdString() << ": nothing of it on the screen";
        }
        // The end of the last game left the banner at 0.8, so reset() has to restore it.
        EXPECT_EQ(game->banner()->alpha(), 1);
        game->start();
        EXPECT_EQ(text(u"level_txt"_s), u"1"_s);
        EXPECT_EQ(game->squares().size(), 16u);
        ASSERT_TRUE(waitForTaps());
        tapSquare(firstWrong());
        advance(2000ms + FRAME);
        EXPECT_EQ(lost, played);
        EXPECT_EQ(game->score(), 0);
    }
}

TEST_F(CrackTheNutTest, ADestroyedGameStartsNoLevelChangesNothingAndSendsNothing) {
    struct Case {
        const char* when;
        std::function<void()> until;
    };
    // Each case leaves different work pending: squares still lighting up at 2000 ms, the Done
    // banner resting between its slides at 1500 ms, and the Game Over wait halfway through its
    // 2000 ms.
    const Case cases[] = {
        {"during the show sequence", [this] { advance(2000ms); }},
        {"during the Done banner",
         [this] {
             waitForTaps();
             findAll();
             advance(1500ms);
         }},
        {"during the Game Over banner",
         [this] {
             waitForTaps();
             tapSquare(firstWrong());
             advance(1000ms);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // The rounds share one game, so reset() and start() have to make a destroyed game playable
        // again.
        game->reset();
        game->start();
        c.until();
        game->destroy();
        const QString level = text(u"level_txt"_s);
        const double bannerX = game->banner()->x();
        std::vector<double> alphas;
        for (const auto& square : game->squares()) alphas.push_back(square->alpha());
        // Far longer than the 1500 ms left of the Done banner or the 1000 ms left of Game Over, so
        // a surviving step would show.
        advance(20000ms);
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(text(u"level_txt"_s), level);
        EXPECT_EQ(game->banner()->x(), bannerX);
        EXPECT_FALSE(game->takingTaps());
        for (std::size_t i = 0; i < alphas.size(); ++i)
            EXPECT_EQ(game->squares()[i]->alpha(), alphas[i]);
    }
}

TEST_F(CrackTheNutTest, PastTheTablesLastLevelItsLastLevelRepeats) {
    // 1000 is the last level in the table; 1001 and 5000 lie past its end and must give that same
    // record.
    for (int level : {1000, 1001, 5000}) {
        SCOPED_TRACE(level);
        const NutLevel& record = game->levelRecord(level);
        EXPECT_EQ(record.squares, 64);
        EXPECT_EQ(record.toFind, 16);
        EXPECT_EQ(record.points, 100);
        EXPECT_EQ(record.colour, 0xC2C343u);
    }
}

}  // namespace

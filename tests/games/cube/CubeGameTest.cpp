#include "games/cube/CubeCell.h"
#include "games/cube/CubeGame.h"
#include "games/cube/cu_gameData.h"

#include "games/cube/CubeLevelSolver.h"
#include "support/CubeArt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace games;

using Move = CubeBoard::Move;
using Leave = CubeBoard::Leave;
using D = CubeDirection;

namespace {

// Four plates in a line: five moves finish it.
CubeRows line() {
    return cubeArt({".", ".SooooT"});
}
// Two purple plates to walk on for as long as a test needs; the third plate
// (column 3) is next to the target.
CubeRows walk() {
    return cubeArt({".", ".S##T"});
}

class CubeGameTest : public ::testing::Test {
protected:
    void play(std::initializer_list<CubeRows> levels) {
        game.load(QList<CubeRows>(levels));
        game.reset();
    }
    void moves(std::initializer_list<D> ds) {
        for (D d : ds) ASSERT_TRUE(game.move(d).accepted());
    }
    // n moves on the walk level; from its start an even n ends next to the target.
    void walkOn(int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(
                game.move(game.board()->blockPosition().x() == 3 ? D::Left : D::Right).accepted());
    }
    CubeGame game;
};

}  // namespace

TEST_F(CubeGameTest, OnlyLevelOneIsOpenAtTheStartOfAGame) {
    game.load(CubeLevelReader::read(cu_gameData::getData()));
    game.reset();
    EXPECT_EQ(game.totalLevel(), 22);
    EXPECT_TRUE(game.isOpen(0));
    for (int i = 1; i < 22; ++i) EXPECT_FALSE(game.isOpen(i)) << i;
    EXPECT_FALSE(game.startLevel(1));
    EXPECT_FALSE(game.inPlay());
    EXPECT_EQ(game.move(D::Right).outcome, Move::Refused);
}

TEST_F(CubeGameTest, LevelOneIsPlayedOnceAndLaterLevelsAgain) {
    play({line(), line(), line()});
    ASSERT_TRUE(game.startLevel(0));
    moves({D::Right, D::Right, D::Right, D::Right, D::Right});
    EXPECT_FALSE(game.inPlay());
    game.showLevelSelect();
    EXPECT_FALSE(game.isOpen(0));
    EXPECT_FALSE(game.startLevel(0));
    EXPECT_TRUE(game.isOpen(1));
    EXPECT_FALSE(game.isOpen(2));

    ASSERT_TRUE(game.startLevel(1));
    moves({D::Right, D::Right, D::Right, D::Right, D::Right});
    game.showLevelSelect();
    EXPECT_TRUE(game.isSolved(1));
    EXPECT_TRUE(game.isOpen(1));
    EXPECT_TRUE(game.isOpen(2));
    // A replay earns its bonus again.
    ASSERT_TRUE(game.startLevel(1));
    moves({D::Right, D::Right, D::Right, D::Right, D::Right});
    EXPECT_EQ(game.score(), 3 * 600);

    game.reset();
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(game.isOpen(0));
    EXPECT_FALSE(game.isOpen(1));
}

TEST_F(CubeGameTest, FiveMovesAndTheFinishAreSixHundredPoints) {
    play({line()});
    ASSERT_TRUE(game.startLevel(0));
    moves({D::Right, D::Right, D::Right, D::Right});
    EXPECT_EQ(game.score(), 80);
    EXPECT_EQ(game.usedSteps(), 4);
    const Move last = game.move(D::Right);
    EXPECT_EQ(last.outcome, Move::Finished);
    EXPECT_EQ(last.left, Leave::Vanished);
    EXPECT_EQ(game.score(), 600);
    EXPECT_TRUE(game.isSolved(0));
    // From the finishing move on, neither moves nor a restart act.
    EXPECT_EQ(game.move(D::Left).outcome, Move::Refused);
    EXPECT_FALSE(game.restart());
    EXPECT_EQ(game.score(), 600);
}

TEST_F(CubeGameTest, ARestartTakesBackTheAttemptAndFiveHundredNeverBelowZero) {
    // 300 points, 10 of them moves of this attempt: 300 - 200 - 500 is floored at 0.
    play({line(), walk()});
    ASSERT_TRUE(game.startLevel(0));
    moves({D::Right, D::Right, D::Right, D::Right, D::Right});
    game.showLevelSelect();
    ASSERT_TRUE(game.startLevel(1));
    ASSERT_TRUE(game.restart());
    EXPECT_EQ(game.score(), 100);
    walkOn(10);
    ASSERT_EQ(game.score(), 300);
    ASSERT_TRUE(game.restart());
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.usedSteps(), 0);

    // 900 points with 3 moves: 900 - 60 - 500 = 340.
    play({walk(), walk()});
    ASSERT_TRUE(game.startLevel(0));
    walkOn(16);
    moves({D::Right});
    ASSERT_EQ(game.score(), 840);
    game.showLevelSelect();
    ASSERT_TRUE(game.startLevel(1));
    walkOn(3);
    ASSERT_EQ(game.score(), 900);
    ASSERT_TRUE(game.restart());
    EXPECT_EQ(game.score(), 340);
}

TEST_F(CubeGameTest, ARestartStartsFromTheLevelsOwnRows) {
    play({cubeArt({".", ".Sbo#T"})});
    ASSERT_TRUE(game.startLevel(0));
    const CubeRows fresh = game.board()->levelArray();
    moves({D::Right, D::Right, D::Right});
    ASSERT_NE(game.board()->levelArray(), fresh);
    ASSERT_TRUE(game.restart());
    EXPECT_EQ(game.board()->levelArray(), fresh);
    EXPECT_EQ(game.board()->blockPosition(), QPoint(1, 1));
    moves({D::Right, D::Right, D::Right});
    EXPECT_EQ(game.board()->cellText({2, 1}), CubeCell::PLAIN);
}

TEST_F(CubeGameTest, TheTargetIsRefusedWhileAPlainOrBluePlateIsLeft) {
    struct Case {
        const char* name;
        CubeRows level;
        std::vector<D> before;  // accepted moves that lead next to the target
        D into;
    };
    const Case cases[] = {
        {"a plain plate elsewhere", cubeArt({".", ".S#T", "..o"}), {D::Right}, D::Right},
        {"a blue plate under the cube", cubeArt({".", ".SbT"}), {D::Right}, D::Right},
        {"a blue plate left once elsewhere",
         cubeArt({".", ".Sb#T"}),
         {D::Right, D::Right},
         D::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play({c.level});
        ASSERT_TRUE(game.startLevel(0));
        for (D d : c.before) ASSERT_TRUE(game.move(d).accepted());
        const CubeRows cells = game.board()->levelArray();
        const int score = game.score();
        const QPoint at = game.board()->blockPosition();
        EXPECT_EQ(game.move(c.into).outcome, Move::Refused);
        EXPECT_EQ(game.score(), score);
        EXPECT_EQ(game.usedSteps(), int(c.before.size()));
        EXPECT_EQ(game.board()->levelArray(), cells);
        EXPECT_EQ(game.board()->blockPosition(), at);
        EXPECT_TRUE(game.inPlay());
    }
    // The last plain plate may be the one under the cube: it vanishes as the cube goes.
    play({cubeArt({".", ".S#T", "..o"})});
    ASSERT_TRUE(game.startLevel(0));
    moves({D::Right, D::Bottom, D::Top});
    EXPECT_EQ(game.move(D::Right).outcome, Move::Finished);
}

TEST_F(CubeGameTest, PlatesVanishTurnPlainOrStayAsTheCubeLeavesThem) {
    // A blue plate turns plain on the first departure and vanishes on the second.
    play({cubeArt({".", ".Sb#", "..T"})});
    ASSERT_TRUE(game.startLevel(0));
    EXPECT_EQ(game.move(D::Right).left, Leave::Vanished);
    EXPECT_EQ(game.board()->cellText({1, 1}), CubeCell::HOLE);
    EXPECT_EQ(game.move(D::Right).left, Leave::TurnedPlain);
    EXPECT_EQ(game.board()->cellText({2, 1}), CubeCell::PLAIN);
    EXPECT_EQ(game.move(D::Right).outcome, Move::Refused);  // off the plates
    EXPECT_EQ(game.move(D::Left).left, Leave::Kept);
    const Move last = game.move(D::Bottom);
    EXPECT_EQ(last.outcome, Move::Finished);
    EXPECT_EQ(last.left, Leave::Vanished);

    // A start on a blue plate turns plain, one on a purple plate stays.
    play({cubeArt({".", ".B#", ".T"}), cubeArt({".", ".$o", ".T"})});
    ASSERT_TRUE(game.startLevel(0));
    EXPECT_EQ(game.move(D::Right).left, Leave::TurnedPlain);
    EXPECT_EQ(game.board()->cellText({1, 1}), CubeCell::PLAIN);
    moves({D::Left});
    EXPECT_EQ(game.move(D::Bottom).outcome, Move::Finished);
    game.showLevelSelect();
    ASSERT_TRUE(game.startLevel(1));
    EXPECT_EQ(game.move(D::Right).left, Leave::Kept);
    EXPECT_EQ(game.board()->cellText({1, 1}), u"2_4_0_0"_s);
    moves({D::Left});
    EXPECT_EQ(game.move(D::Bottom).outcome, Move::Finished);
}

TEST_F(CubeGameTest, MovesOffTheBoardAreRefused) {
    struct Case {
        const char* name;
        CubeRows level;
        D direction;
    };
    const Case cases[] = {
        {"left from column 0", cubeArt({".", "So", "T"}), D::Left},
        {"right from column 11", cubeArt({".", "..........oS", "...........T"}), D::Right},
        {"up from row 0", cubeArt({".S", ".oT"}), D::Top},
        {"down from row 9", cubeArt({".", ".", ".", ".", ".", ".", ".", ".", ".oT", ".S"}),
         D::Bottom},
        {"into a hole", cubeArt({".", ".So", ".T"}), D::Top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play({c.level});
        ASSERT_TRUE(game.startLevel(0));
        const QPoint at = game.board()->blockPosition();
        EXPECT_EQ(game.move(c.direction).outcome, Move::Refused);
        EXPECT_EQ(game.board()->blockPosition(), at);
        EXPECT_EQ(game.score(), 0);
        EXPECT_EQ(game.usedSteps(), 0);
    }
}

// Level 18's plate in the last row is reached from above only; from it every
// way but back up is refused.
TEST_F(CubeGameTest, LevelEighteensLastRowLeadsOnlyBackUp) {
    const CubeRows level = CubeLevelReader::read(cu_gameData::getData())[17];
    const auto solution = CubeLevelSolver::solve(level);
    ASSERT_TRUE(solution.has_value());
    play({level});
    game.reset();
    CubeBoard board(level);
    bool reached = false;
    for (D d : *solution) {
        ASSERT_TRUE(board.move(d).accepted());
        if (board.blockPosition().y() != 9) continue;
        reached = true;
        for (D refused : {D::Bottom, D::Left, D::Right}) {
            CubeBoard copy = board;
            EXPECT_EQ(copy.move(refused).outcome, Move::Refused);
        }
    }
    EXPECT_TRUE(reached);
}

TEST_F(CubeGameTest, APortalMovesTheCubeOneStepBeyondItsPartner) {
    // The exit beyond the partner is a hole: refused, nothing changes.
    play({cubeArt({".", ".S1", ".", "....1", ".T"})});
    ASSERT_TRUE(game.startLevel(0));
    EXPECT_EQ(game.move(D::Right).outcome, Move::Refused);
    EXPECT_EQ(game.board()->blockPosition(), QPoint(1, 1));
    EXPECT_EQ(game.board()->cellText({1, 1}), u"2_1_0_0"_s);
    EXPECT_EQ(game.score(), 0);

    // A free exit: one move, 20 points, the cube on the exit; portals work both
    // ways and as often as the guest likes.
    play({cubeArt({".", ".$1", ".", "....1#", ".T"})});
    ASSERT_TRUE(game.startLevel(0));
    const Move through = game.move(D::Right);
    EXPECT_EQ(through.outcome, Move::Portal);
    EXPECT_EQ(through.portal, QPoint(2, 1));
    EXPECT_EQ(through.partner, QPoint(4, 3));
    EXPECT_EQ(through.to, QPoint(5, 3));
    EXPECT_EQ(game.board()->blockPosition(), QPoint(5, 3));
    EXPECT_EQ(game.score(), 20);
    EXPECT_EQ(game.move(D::Left).to, QPoint(1, 1));
    EXPECT_EQ(game.move(D::Right).to, QPoint(5, 3));
    EXPECT_EQ(game.score(), 60);
    EXPECT_EQ(game.usedSteps(), 3);
}

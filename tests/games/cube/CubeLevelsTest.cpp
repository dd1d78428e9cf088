/*
 * Tests the built-in levels as data and as playable puzzles. The document must pass the level
 * checker, and each level must match a table of counts and extents, which shows an accidental
 * change of a plate. Portal entries leading onto holes are looked for on the starting boards of
 * two levels. Finally a solver's moves are played through one continuous game, which ties the
 * levels to the rules for scoring and for opening the next level.
 */
#include "games/cube/CubeBoard.h"
#include "games/cube/CubeCell.h"
#include "games/cube/CubeGame.h"
#include "games/cube/CubeLevelReader.h"
#include "games/cube/cu_gameData.h"

#include "games/cube/CubeLevelSolver.h"
#include "support/CubeLevelChecker.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace games;

namespace {

// What each level of the game holds: plates without the one under the start,
// the span of the cells that are not holes, and the looks of its portal pairs.
struct Figures {
    // startPlate is a cell kind, such as 5 for blue. Rows and columns count from 0, and both ends
    // of a span are included.
    int plain, blue, purple, pairs, startPlate, rowFrom, rowTo, columnFrom, columnTo;
    QSet<int> looks;
};

// Entry i belongs to level i + 1, so the order matters. Level 15, for example, has 42 plain
// plates, two portal pairs with looks 1 and 3, and cells in rows 0 to 8.
const Figures kFigures[] = {
    {5, 0, 0, 0, 1, 4, 4, 2, 8, {}},       {8, 0, 0, 0, 1, 3, 6, 4, 8, {}},
    {14, 0, 0, 0, 1, 3, 6, 4, 7, {}},      {14, 0, 0, 0, 1, 1, 7, 5, 8, {}},
    {13, 1, 0, 0, 1, 4, 6, 1, 10, {}},     {38, 4, 0, 0, 1, 1, 8, 1, 11, {}},
    {28, 0, 0, 0, 1, 3, 6, 1, 11, {}},     {0, 11, 0, 0, 5, 3, 5, 4, 8, {}},
    {0, 4, 0, 0, 1, 4, 5, 4, 6, {}},       {6, 0, 0, 1, 1, 3, 7, 3, 9, {1}},
    {2, 0, 9, 0, 1, 2, 8, 3, 9, {}},       {10, 0, 4, 0, 1, 2, 7, 3, 8, {}},
    {23, 3, 0, 0, 1, 3, 6, 1, 10, {}},     {22, 0, 0, 1, 1, 1, 8, 1, 9, {1}},
    {42, 0, 0, 2, 1, 0, 8, 1, 11, {1, 3}}, {5, 0, 0, 4, 1, 4, 6, 3, 9, {1, 2, 3, 4}},
    {13, 3, 0, 2, 1, 1, 8, 2, 7, {1, 2}},  {31, 8, 0, 0, 1, 1, 9, 2, 10, {}},
    {18, 4, 5, 0, 1, 2, 8, 3, 9, {}},      {3, 4, 0, 1, 4, 4, 6, 2, 9, {1}},
    {13, 5, 0, 1, 1, 2, 8, 2, 8, {1}},     {8, 0, 20, 4, 4, 2, 7, 2, 9, {1, 2, 3, 4}},
};

Figures countFigures(const CubeRows& rows) {
    // The spans start reversed, at 99 and -1, so the first cell that is not a hole sets both ends.
    // A level of holes alone would keep these values.
    Figures f{0, 0, 0, 0, 0, 99, -1, 99, -1, {}};
    int portals = 0;
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == CubeCell::HOLE) continue;
            const CubeCell c = CubeCell::parse(rows[y][x]);
            f.plain += c.kind == CubeCell::Plain;
            f.blue += c.kind == CubeCell::Blue;
            f.purple += c.kind == CubeCell::Purple;
            // The plate under the start is recorded here and is not added to the plate counts. The
            // start and target still widen the span below.
            if (c.kind == CubeCell::Start) f.startPlate = c.a;
            if (c.kind == CubeCell::Portal) {
                ++portals;
                // Both portals of a pair insert the same look, and the set keeps it once.
                f.looks.insert(c.c);
            }
            f.rowFrom = qMin(f.rowFrom, y);
            f.rowTo = qMax(f.rowTo, y);
            f.columnFrom = qMin(f.columnFrom, x);
            f.columnTo = qMax(f.columnTo, x);
        }
    // Each pair was counted at both its cells: the 8 portals of level 16 make 4 pairs. An odd
    // portal would be dropped by the division.
    f.pairs = portals / 2;
    return f;
}

QList<CubeRows> builtInLevels() {
    return CubeLevelReader::read(cu_gameData::getData());
}

}  // namespace

TEST(CubeLevels, TheBuiltInDocumentKeepsItsFormAndInvariants) {
    EXPECT_EQ(CubeLevelChecker::check(cu_gameData::getData()), QStringList());
}

TEST(CubeLevels, EveryLevelHoldsItsFigures) {
    const QList<CubeRows> levels = builtInLevels();
    // Must stop the test on a mismatch, because the loop uses the level index to read kFigures,
    // which has 22 entries.
    ASSERT_EQ(levels.size(), 22);
    int plain = 0, blue = 0, purple = 0, pairs = 0;
    for (int i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const Figures want = kFigures[i];
        const Figures got = countFigures(levels[i]);
        EXPECT_EQ(got.plain, want.plain);
        EXPECT_EQ(got.blue, want.blue);
        EXPECT_EQ(got.purple, want.purple);
        EXPECT_EQ(got.pairs, want.pairs);
        EXPECT_EQ(got.startPlate, want.startPlate);
        EXPECT_EQ(got.rowFrom, want.rowFrom);
        EXPECT_EQ(got.rowTo, want.rowTo);
        EXPECT_EQ(got.columnFrom, want.columnFrom);
        EXPECT_EQ(got.columnTo, want.columnTo);
        EXPECT_EQ(got.looks, want.looks);
        plain += got.plain;
        blue += got.blue;
        purple += got.purple;
        pairs += got.pairs;
    }
    // The totals also catch a level and its table entry being changed together, which the loop
    // would accept. Purple, for example, is 9 + 4 + 5 + 20 from levels 11, 12, 19 and 22.
    EXPECT_EQ(plain, 316);
    EXPECT_EQ(blue, 47);
    EXPECT_EQ(purple, 38);
    EXPECT_EQ(pairs, 16);
}

// Some portal entries of levels 15 and 17 lead onto a hole from the start.
TEST(CubeLevels, LevelsFifteenAndSeventeenHavePortalEntriesThatAreRefused) {
    const QList<CubeRows> levels = builtInLevels();
    for (int level : {15, 17}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const CubeBoard board(levels[level - 1]);
        int refused = 0;
        for (int y = 0; y < CubeBoard::tileNumY; ++y)
            for (int x = 0; x < CubeBoard::tileNumX; ++x) {
                const CubeCell c = CubeCell::parse(board.cellText({x, y}));
                if (c.kind != CubeCell::Portal) continue;
                // An entry counts when the cube has a cell to come from but the cell one step
                // beyond the partner is a hole. The partner is again column c.b, row c.a.
                for (CubeDirection d : cube::ALL_DIRECTIONS)
                    refused += !board.isHole(QPoint(x, y) - cube::step(d)) &&
                               board.isHole(QPoint(c.b, c.a) + cube::step(d));
            }
        EXPECT_GT(refused, 0);
    }
}

// The solver finds a way through every level; played in order in one game,
// each solution finishes its level and opens the next, and every move counts.
TEST(CubeLevels, EveryLevelCanBeFinishedInTurn) {
    // One game serves all levels without a reset in between, since both the opened levels and the
    // score carry over.
    CubeGame game;
    game.load(builtInLevels());
    game.reset();
    int expected = 0;
    for (int i = 0; i < game.totalLevel(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const auto solution = CubeLevelSolver::solve(builtInLevels()[i]);
        // Guards the dereferences of solution below.
        ASSERT_TRUE(solution.has_value());
        ASSERT_TRUE(game.startLevel(i));
        for (std::size_t m = 0; m < solution->size(); ++m) {
            const CubeBoard::Move move = game.move((*solution)[m]);
            // Stops at the first refused move, as the rest of the solution would start from the
            // wrong cell.
            ASSERT_TRUE(move.accepted()) << "move " << m;
            // The finish must come with the last move and not before, otherwise the remaining
            // moves would be refused.
            EXPECT_EQ(move.outcome == CubeBoard::Move::Finished, m + 1 == solution->size());
        }
        // Each move earns 20 points and the finish 500. Level 1 takes six moves from column 2 to
        // column 8, so it adds 6 * 20 + 500 = 620.
        expected += 20 * int(solution->size()) + 500;
        EXPECT_EQ(game.score(), expected);
        EXPECT_TRUE(game.isSolved(i));
        game.showLevelSelect();
    }
}

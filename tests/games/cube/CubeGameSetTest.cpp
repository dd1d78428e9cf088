/*
 * Plays the cube game through its taps and checks what is on the stage: the level select, the
 * board, the rolling cube, the score fields and the timed steps between them. The level select and
 * the board replace each other, so levelContainer() and gameSprite() tell which of the two is
 * showing. A tapped arrow starts an animation during which further moves are ignored, which is why
 * tests call settle() between moves. Tests on later levels first solve the earlier ones, since a
 * level opens when the one before it is solved, and step a CubeBoard of their own alongside to
 * know what each move should do.
 */
#include "support/CubeGameSetFixture.h"

#include "games/cube/CubeCell.h"
#include "platform/tween/Tween.h"

using namespace Qt::StringLiterals;
using namespace games;
using namespace std::chrono_literals;

using D = CubeDirection;

namespace {

using testsupport::CubeGameSetTest;

// Where a cell's origin stands in the slanted view. One column further goes right and slightly up,
// one row further goes right and down: cell (1, 0) is at (335.72, 409.64) and cell (0, 1) at
// (300.65, 445.69).
QPointF onGameSet(int column, int row) {
    return {280 + 55.72 * column + 20.65 * row, 420 + 25.69 * row - 10.36 * column};
}

void expectNear(QPointF got, QPointF want) {
    EXPECT_NEAR(got.x(), want.x(), 0.01);
    EXPECT_NEAR(got.y(), want.y(), 0.01);
}

}  // namespace

TEST_F(CubeGameSetTest, ANewGameShowsOnlyLevelOneOpen) {
    EXPECT_FALSE(cockpit().visible());
    ASSERT_TRUE(gameset->levelContainer());
    EXPECT_EQ(gameset->levelContainer()->numChildren(), 22);
    auto first = levelButton(0);
    EXPECT_TRUE(first->isPlaying());
    // A button's frame tells its state: from OPEN_FRAME on the level is open, a locked one rests
    // on frame 1, and a solved one plays frames before OPEN_FRAME.
    EXPECT_GE(first->currentFrame(), selectLevelMc::OPEN_FRAME);
    for (int i = 1; i < 22; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(levelButton(i)->isPlaying());
        EXPECT_EQ(levelButton(i)->currentFrame(), 1);
    }
    tapLevel(1);
    EXPECT_FALSE(gameset->gameSprite());
    EXPECT_FALSE(cockpit().visible());
    // The save button is part of the cockpit, which is not shown yet.
    tapSave();
    EXPECT_EQ(won, 0);

    tapLevel(0);
    EXPECT_TRUE(cockpit().visible());
    EXPECT_FALSE(gameset->levelContainer());
    ASSERT_TRUE(gameset->gameSprite());
    EXPECT_EQ(text(u"level_txt"_s), u"1"_s);
    EXPECT_EQ(text(u"score_txt"_s), u"0"_s);
}

TEST_F(CubeGameSetTest, LevelPlacesAndBoardCellsStandWhereTheGeometrySays) {
    struct Place {
        int place;
        QPointF at;
    };
    // Six places make a row. A step along it adds (87.56, -16.28), the next row adds (32.45,
    // 40.37). Place 21 is 3 steps along in row 3: x = 400 + 262.68 + 97.35 = 760.03 and y = 400 -
    // 48.84 + 121.11 = 472.27.
    for (const Place& p : {Place{0, {400, 400}}, Place{5, {837.8, 318.6}},
                           Place{6, {432.45, 440.37}}, Place{21, {760.03, 472.27}}}) {
        SCOPED_TRACE(p.place);
        expectNear(cu_gameset::levelPlace(p.place), p.at);
    }
    expectNear(levelButton(21)->localToGlobal({0, 0}), {760.03, 472.27});

    tapLevel(0);
    const CubeBoard& board = *gameset->game().board();
    int previousIndex = -1;
    // Rows run upwards and columns downwards because that is the drawing order from far to near;
    // the child indices have to rise along this path, with holes skipped.
    for (int r = 0; r < 10; ++r)
        for (int c = 11; c >= 0; --c) {
            auto clip = gameset->ground(c, r);
            EXPECT_EQ(bool(clip), !board.isHole({c, r}));
            if (!clip) continue;
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            expectNear(clip->localToGlobal({0, 0}), onGameSet(c, r));
            // Nearer cells are drawn over farther ones.
            const int index = gameset->gameSprite()->getChildIndex(clip.get());
            EXPECT_GT(index, previousIndex);
            previousIndex = index;
        }
}

TEST_F(CubeGameSetTest, TheCubeIsPlacedAfterAQuarterSecondAndFadesIn) {
    tapLevel(0);
    tapArrow(D::Right);
    EXPECT_EQ(gameset->game().usedSteps(), 0);  // not placed yet: ignored
    advance(249ms);
    EXPECT_FALSE(gameset->block());
    advance(1ms);
    auto block = gameset->block();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->alpha(), 0);
    const QPoint start = gameset->game().board()->startCell();
    // The cube's origin stands 49 px above that of the cell it is on.
    expectNear(block->localToGlobal({0, 0}), onGameSet(start.x(), start.y()) - QPointF(0, 49));
    // The cube has to be the last child, or cells would be drawn over it.
    EXPECT_EQ(gameset->gameSprite()->getChildIndex(block.get()),
              gameset->gameSprite()->numChildren() - 1);
    advance(250ms);
    EXPECT_NEAR(block->alpha(), 0.5, 0.05);
    advance(300ms);
    EXPECT_EQ(block->alpha(), 1);
}

TEST_F(CubeGameSetTest, MovesRollTheCubeAndTapsDuringARollAreIgnored) {
    tapLevel(0);
    ASSERT_TRUE(settle());
    const QPoint start = gameset->game().board()->startCell();
    auto startPlate = gameset->ground(start.x(), start.y());
    auto fader = gameset->steuerung()->child(u"fader_right"_s);

    tapArrow(D::Right);
    EXPECT_EQ(gameset->block()->currentLabel(), u"right"_s);
    EXPECT_TRUE(startPlate->isPlaying());
    EXPECT_EQ(text(u"score_txt"_s), u"20"_s);
    advance(50ms);
    // Sets a dimmed value by hand, so that the 1 expected after the next tap can only come from
    // that tap. An ignored move still lights its arrow but costs no step and no points.
    fader->setAlpha(0.3);
    tapArrow(D::Right);  // still rolling
    EXPECT_EQ(fader->alpha(), 1);
    EXPECT_EQ(gameset->game().usedSteps(), 1);
    EXPECT_EQ(text(u"score_txt"_s), u"20"_s);
    ASSERT_TRUE(settle());
    expectNear(gameset->block()->localToGlobal({0, 0}),
               onGameSet(start.x() + 1, start.y()) - QPointF(0, 49));
    EXPECT_EQ(gameset->steuerung()->getMovementDirection(), u"right"_s);
    advance(1600ms);
    EXPECT_EQ(fader->alpha(), 0);
    EXPECT_FALSE(startPlate->isPlaying());
    EXPECT_EQ(startPlate->currentFrame(), startPlate->totalFrames());
}

TEST_F(CubeGameSetTest, ARefusedMovePlaysTheWarningAndChangesNothing) {
    tapLevel(0);
    ASSERT_TRUE(settle());
    const QPointF before = gameset->block()->localToGlobal({0, 0});
    // On level 1 the cube can leave its start only to the right, so these three are all refused.
    for (D d : {D::Left, D::Top, D::Bottom}) {
        SCOPED_TRACE(cube::padName(d).toStdString());
        tapArrow(d);
        EXPECT_EQ(gameset->block()->currentLabel(), cube::warningLabel(d));
        tapArrow(D::Right);  // ignored while the warning plays
        ASSERT_TRUE(settle());
        expectNear(gameset->block()->localToGlobal({0, 0}), before);
        EXPECT_EQ(gameset->game().usedSteps(), 0);
        EXPECT_EQ(text(u"score_txt"_s), u"0"_s);
    }
}

TEST_F(CubeGameSetTest, TheFinishSinksTheCubeAndBringsBackTheLevelSelect) {
    tapLevel(0);
    ASSERT_TRUE(settle());
    // Five steps at 20 points make 100; the sixth reaches the finish and brings the score to 620,
    // its own 20 and another 500.
    for (int i = 0; i < 5; ++i) {
        tapArrow(D::Right);
        ASSERT_TRUE(settle());
    }
    // Worked out before the finishing tap, because that move changes the block's position. The
    // target is the cell to the right of the standing cube.
    const QPoint target = gameset->block()->isStanding()
                              ? gameset->game().board()->blockPosition() + QPoint(1, 0)
                              : QPoint();
    auto targetClip = gameset->ground(target.x(), target.y());
    tapArrow(D::Right);
    EXPECT_EQ(text(u"score_txt"_s), u"620"_s);
    // The finish has two steps of 400 ms. At 399 the cube is still there, at 400 it is gone and
    // the target plays; at 799 the board is still up, at 800 the level select has replaced it.
    advance(399ms);
    tapRestart();  // does nothing while the level finishes
    EXPECT_EQ(gameset->game().score(), 620);
    EXPECT_EQ(targetClip->currentFrame(), 1);
    EXPECT_TRUE(gameset->block());
    advance(1ms);
    EXPECT_GE(targetClip->currentFrame(), 2);
    EXPECT_FALSE(gameset->block());
    advance(399ms);
    EXPECT_TRUE(gameset->gameSprite());
    advance(1ms);
    EXPECT_FALSE(gameset->gameSprite());
    ASSERT_TRUE(gameset->levelContainer());
    EXPECT_TRUE(cockpit().visible());
    EXPECT_EQ(text(u"score_txt"_s), u"620"_s);
    EXPECT_EQ(text(u"level_txt"_s), u"1"_s);
    // Level 1 is solved and closed, level 2 open.
    EXPECT_TRUE(levelButton(0)->isPlaying());
    EXPECT_LT(levelButton(0)->currentFrame(), selectLevelMc::OPEN_FRAME);
    EXPECT_GE(levelButton(1)->currentFrame(), selectLevelMc::OPEN_FRAME);
    tapLevel(0);
    EXPECT_FALSE(gameset->gameSprite());
    // With no board showing, a restart must not touch the score that was won.
    tapRestart();
    EXPECT_EQ(gameset->game().score(), 620);
}

TEST_F(CubeGameSetTest, ARestartShowsTheBoardAsAtTheStart) {
    tapLevel(0);
    ASSERT_TRUE(settle());
    const QPoint start = gameset->game().board()->startCell();
    tapArrow(D::Right);
    ASSERT_TRUE(settle());
    tapArrow(D::Right);
    ASSERT_TRUE(settle());
    advance(500ms);
    EXPECT_NE(gameset->ground(start.x(), start.y())->currentFrame(), 1);
    tapRestart();
    EXPECT_EQ(text(u"score_txt"_s), u"0"_s);
    EXPECT_EQ(gameset->ground(start.x(), start.y())->currentFrame(), 1);
    EXPECT_EQ(gameset->ground(start.x() + 1, start.y())->currentFrame(), 1);
    EXPECT_FALSE(gameset->block());
    advance(250ms);
    ASSERT_TRUE(gameset->block());
    EXPECT_EQ(gameset->block()->alpha(), 0);
    expectNear(gameset->block()->localToGlobal({0, 0}),
               onGameSet(start.x(), start.y()) - QPointF(0, 49));
    // A restart while the cube waits to be placed places it once.
    tapRestart();
    advance(100ms);
    tapRestart();
    advance(250ms);
    EXPECT_EQ(gameset->gameSprite()->numChildren(), 8);  // seven cells and the cube
}

TEST_F(CubeGameSetTest, TheSaveButtonOnTheLevelSelectEndsTheGameWithItsScore) {
    // A failed ASSERT inside a helper leaves only the helper, so this macro is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(solveLevel(0));
    EXPECT_EQ(gameset->score(), 620);
    EXPECT_EQ(text(u"level_txt"_s), u"1"_s);
    tapSave();
    EXPECT_EQ(won, 1);
    EXPECT_FALSE(wonBubbles);
    EXPECT_FALSE(cockpit().visible());
    EXPECT_EQ(gameset->score(), 620);
    EXPECT_TRUE(gameset->levelContainer());
    // The cockpit with the button is hidden by now, so a second tap must not report the game
    // again.
    tapSave();
    EXPECT_EQ(won, 1);
    EXPECT_EQ(stage->getChildIndex(gameset.get()), 0);
}

TEST_F(CubeGameSetTest, APortalTakesTheCubeToItsPartnerAndRollsItOnto) {
    // Solves the levels with indices 0 to 8, which opens index 9, shown to the player as level 10.
    ASSERT_NO_FATAL_FAILURE(solveLevels(9));
    const auto solution = CubeLevelSolver::solve(levels[9]);
    ASSERT_TRUE(solution.has_value());
    tapLevel(9);
    ASSERT_TRUE(settle());
    // A separate board that makes each move first, so its result says where the cube on the stage
    // should go and whether a portal is involved.
    CubeBoard board(levels[9]);
    for (D d : *solution) {
        const CubeBoard::Move m = board.move(d);
        const int score = gameset->score();
        tapArrow(d);
        if (m.outcome != CubeBoard::Move::Portal) {
            ASSERT_TRUE(settle());
            continue;
        }
        EXPECT_FALSE(gameset->block());
        EXPECT_EQ(gameset->ground(m.portal.x(), m.portal.y())->currentLabel(), u"down"_s);
        EXPECT_EQ(gameset->ground(m.partner.x(), m.partner.y())->currentLabel(), u"up"_s);
        // The step is paid for at the tap; the score is the same again once the cube has rolled
        // out, so passing a portal counts as one step.
        EXPECT_EQ(gameset->score(), score + 20);
        tapArrow(d);  // ignored during the transit
        advance(250ms);
        ASSERT_TRUE(gameset->block());
        // Out of a portal the cube appears at full strength, already rolling, without the fade it
        // has at the start of a level.
        EXPECT_EQ(gameset->block()->alpha(), 1);
        EXPECT_EQ(gameset->block()->currentLabel(), cube::rollLabel(d));
        expectNear(gameset->block()->localToGlobal({0, 0}),
                   onGameSet(m.partner.x(), m.partner.y()) - QPointF(0, 49));
        ASSERT_TRUE(settle());
        expectNear(gameset->block()->localToGlobal({0, 0}),
                   onGameSet(m.to.x(), m.to.y()) - QPointF(0, 49));
        EXPECT_EQ(gameset->game().board()->blockPosition(), m.to);
        EXPECT_EQ(gameset->score(), score + 20);
        return;
    }
    // Reached when no move met a portal, so a changed level or solution cannot let the test pass
    // without checking anything.
    FAIL() << "level 10's way uses no portal";
}

TEST_F(CubeGameSetTest, ABluePlateTurnsPlainThenVanishes) {
    ASSERT_NO_FATAL_FAILURE(solveLevels(4));
    const auto solution = CubeLevelSolver::solve(levels[4]);
    tapLevel(4);
    ASSERT_TRUE(settle());
    CubeBoard board(levels[4]);
    int departures = 0;
    for (D d : *solution) {
        const QPoint from = board.blockPosition();
        // Levels are indexed by row first, then column. The kind is read from the level data and
        // not from the board in play, so the plate still counts as blue when it is left a second
        // time.
        const bool blue =
            CubeCell::parse(levels[4][from.y()][from.x()]).plateKind() == CubeCell::Blue;
        board.move(d);
        tapArrow(d);
        ASSERT_TRUE(settle());
        // Other plates are skipped; the wait that follows lets the plate's animation come to rest
        // before its frame is read.
        if (!blue) continue;
        advance(500ms);
        auto clip = gameset->ground(from.x(), from.y());
        if (!clip) break;  // the finish took the board away
        // The count goes up first: leaving the plate the first time gives 1 and frame 12, leaving
        // it again gives 2 and frame 24.
        EXPECT_EQ(clip->currentFrame(), ++departures == 1 ? 12 : 24);
    }
    // Makes sure both stages were seen, since the loop alone would pass on a way without blue
    // plates.
    EXPECT_EQ(departures, 2);
}

TEST_F(CubeGameSetTest, DestroyStopsWhatTheGameRuns) {
    // Counted on the level select before play. After destroy() the number may be lower but not
    // higher, or something of the level would still be waiting to run.
    const std::size_t idle = scheduler().pendingCount();
    tapLevel(0);
    ASSERT_TRUE(settle());
    for (int i = 0; i < 5; ++i) {
        tapArrow(D::Right);
        ASSERT_TRUE(settle());
    }
    tapArrow(D::Right);  // the finish is under way, the arrow's light fading
    gameset->destroy();
    EXPECT_LE(scheduler().pendingCount(), idle);
    // Well past the 800 ms the finish needs, so the board still being there shows that neither of
    // its steps ran.
    advance(3000ms);
    EXPECT_TRUE(gameset->gameSprite());
    EXPECT_FALSE(gameset->levelContainer());
    auto fader = gameset->steuerung()->child(u"fader_right"_s);
    // The fade stopped partway: had it gone on, the light would have reached 0 by now.
    EXPECT_FALSE(fader->alpha() == 0);
    // The pad takes no more taps: no new light, no new fade.
    fader->setAlpha(0.5);
    tapArrow(D::Right);
    advance(2000ms);
    EXPECT_EQ(fader->alpha(), 0.5);
    tapSave();
    EXPECT_EQ(won, 0);
}

TEST_F(CubeGameSetTest, DestroyWhileTheCubeWaitsOrFadesIn) {
    const std::size_t idle = scheduler().pendingCount();
    tapLevel(0);
    // The cube's 250 ms wait has only just begun; if it outlived destroy(), a cube would appear
    // within the second that follows.
    gameset->destroy();
    EXPECT_LE(scheduler().pendingCount(), idle);
    advance(1000ms);
    EXPECT_FALSE(gameset->block());
}

/*
 * Plays tic-tac-toe on a ttt_gameset by taps on its tiles, with the random pick fixed so that a
 * list of guest moves gives one known round. A tap sets X and starts the computer's pause, and its
 * O follows after COMPUTER_DELAY. The deciding move starts a second pause, and score, lives and
 * round change when that ends, after ROUND_END_DELAY. playMoves() stops at the start of this
 * second pause, while playRound() runs through it. A new game takes reset() and then start().
 */
#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/gamelib/GameEvent.h"
#include "games/tictactoe/ttt_gameset.h"
#include "games/tictactoe/ttt_initStartup.h"
#include "games/tictactoe/ttt_tileManager.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include "support/ContextFixture.h"

using namespace Qt::StringLiterals;
using namespace games;
using namespace std::chrono_literals;

namespace {

using Tiles = std::vector<int>;

// Guest moves against a computer whose random pick is always the lowest free tile.
const Tiles GUEST_WINS_ON_MOVE_7{1, 3, 5, 9};
// The replies are 2, 7 (blocks 1-4-7), 3 and 6. At the last one both 6 and 9 would block; the
// computer takes the lower, and 9 completes 1-5-9 on a full board.
const Tiles GUEST_WINS_ON_MOVE_9{1, 4, 8, 5, 9};
// The replies are 2, 5 (blocks 1-5-9) and 8, which completes 2-5-8 although 6 would have blocked
// 3-6-9.
const Tiles COMPUTER_WINS{1, 9, 3};
// The replies are 2, 4, 7 and 9, the last two as blocks; 8 then fills the board without a line.
const Tiles DRAW{1, 3, 5, 6, 8};

class TicTacToeTest : public testsupport::ContextTest {
protected:
    TicTacToeTest() {
        stage.addChild(game);
        // 0.0 selects the first entry of the free tiles, which are in ascending order. The move
        // lists above depend on it.
        game->setRandom([] { return 0.0; });
        game->addEventListener(listeners, GameSet::WON, [this](platform::Event&) { ++won; });
        game->addEventListener(listeners, GameSet::LOST, [this](platform::Event&) { ++lost; });
        game->reset();
        game->start();
    }
    // The members outlive this body, so the listeners are cleared and the stage emptied by hand
    // before the context drops its singles.
    ~TicTacToeTest() override {
        listeners.clear();
        stage.removeChildren();
        context.dropSingles();
    }

    // The point is given in the tile's own coordinates and converted, so the tap lands on the tile
    // wherever the board lies.
    void tap(int n) { stage.tap(game->tile(n)->localToGlobal({100, 74})); }
    // The guest's moves, each answered by the computer until the round ends;
    // the round's pause starts at the end of it.
    void playMoves(const Tiles& moves) {
        for (int n : moves) {
            tap(n);
            // A guest move that ends the round gets no reply. Advancing here all the same would
            // use up part of the round's pause.
            if (!game->roundEnding()) advance(ttt_gameset::COMPUTER_DELAY);
        }
    }
    void playRound(const Tiles& moves) {
        playMoves(moves);
        advance(ttt_gameset::ROUND_END_DELAY);
    }
    // isSet() returns the mark itself, one of X, O or NOT_SET, not a yes or no.
    QString mark(int n) const { return game->tile(n)->isSet(); }
    QString text(const QString& field) const {
        return game->childAs<platform::TextField>(field)->text();
    }
    bool lifeShown(int i) const {
        return game->getChildByName(u"lifesymbol%1_mc"_s.arg(i))->visible();
    }
    void expectStartOfGame() {
        EXPECT_EQ(game->round(), 1);
        EXPECT_EQ(game->score(), 0);
        EXPECT_EQ(game->lives(), 3);
        EXPECT_EQ(text(u"roundinfo_txt"_s), u"1 / 10"_s);
        EXPECT_EQ(text(u"punkte_txt"_s), u"0"_s);
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(lifeShown(i)) << i;
        for (int n = 1; n <= 9; ++n) EXPECT_EQ(mark(n), ttt_tileManager::NOT_SET) << n;
        EXPECT_EQ(game->freeTiles(), (Tiles{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(game->turn(), 1u);
    }

    platform::Stage stage;
    std::shared_ptr<ttt_gameset> game = std::make_shared<ttt_gameset>();
    platform::Scope listeners;
    int won = 0, lost = 0;
};

TEST_F(TicTacToeTest, TheComputerWinsBeforeItBlocksAndTakesTheLowestTile) {
    struct Case {
        const char* name;
        Tiles computer, guest, free;
        double pick;
        int expected;
    };
    // In the first four cases a pick of 0.9 would fall on the last free tile, 9 or 8, so a
    // computer that missed the win or the block would show. The fifth takes index 0.5 * 7 = 3.5,
    // cut to 3, which is tile 6. The last takes 0.999 * 3 = 2.997, cut to 2, and stays inside the
    // list.
    const Case cases[] = {
        {"win before block", {1, 2}, {4, 5}, {3, 6, 7, 8, 9}, 0.9, 3},
        {"two wins: the lower", {1, 5, 7}, {2, 3, 6}, {4, 8, 9}, 0.9, 4},
        {"block when no win", {1}, {5, 6}, {2, 3, 4, 7, 8, 9}, 0.9, 4},
        {"two blocks: the lower", {4, 9}, {1, 2, 5}, {3, 6, 7, 8}, 0.9, 3},
        {"else the random pick", {1}, {5}, {2, 3, 4, 6, 7, 8, 9}, 0.5, 6},
        {"random pick at its top", {}, {5}, {1, 2, 3}, 0.999, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ttt_gameset::choose(c.computer, c.guest, c.free, c.pick), c.expected);
    }
}

TEST_F(TicTacToeTest, NoTileCanBeTakenDuringTheComputersPause) {
    tap(5);
    EXPECT_EQ(mark(5), ttt_tileManager::X);
    EXPECT_TRUE(game->computerThinking());
    tap(1);
    EXPECT_EQ(mark(1), ttt_tileManager::NOT_SET);
    advance(ttt_gameset::COMPUTER_DELAY - 1ms);
    // Nine tiles less the guest's 5; neither the ignored tap on 1 nor the computer has taken one
    // yet.
    EXPECT_EQ(game->freeTiles().size(), 8u);
    advance(1ms);
    EXPECT_EQ(mark(1), ttt_tileManager::O);
    EXPECT_EQ(game->freeTiles(), (Tiles{2, 3, 4, 6, 7, 8, 9}));
    tap(2);
    EXPECT_EQ(mark(2), ttt_tileManager::X);
}

TEST_F(TicTacToeTest, AFingerShowsTheMarkAndSlidingOffTakesItBack) {
    const auto tile = game->tile(4);
    const QPointF on = tile->localToGlobal({100, 74});
    stage.pointerMove(on);
    stage.pointerDown(on);
    EXPECT_TRUE(tile->getChildByName(u"ttt_toe_mc"_s)->visible());
    // Pressing shows the mark as a preview; the release decides. Off the tile it takes nothing, so
    // the computer's pause does not start either.
    stage.pointerMove({20, 20});
    EXPECT_FALSE(tile->getChildByName(u"ttt_toe_mc"_s)->visible());
    stage.pointerUp({20, 20});
    EXPECT_EQ(mark(4), ttt_tileManager::NOT_SET);
    EXPECT_FALSE(game->computerThinking());
}

TEST_F(TicTacToeTest, EachRoundCountsAfterItsPauseAndTheDecidingLineGlows) {
    struct Case {
        const char* name;
        Tiles moves;
        int score, lives;
        Tiles glowing;
    };
    const Case cases[] = {
        {"won on the seventh move", GUEST_WINS_ON_MOVE_7, 500, 3, {1, 5, 9}},
        {"the ninth move's line is a win, not a draw", GUEST_WINS_ON_MOVE_9, 500, 3, {1, 5, 9}},
        {"a draw", DRAW, 100, 3, {}},
        {"lost", COMPUTER_WINS, 0, 2, {2, 5, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on one game set, so each needs a fresh game for its score and lives to
        // count from the start.
        game->reset();
        game->start();
        playMoves(c.moves);
        ASSERT_TRUE(game->roundEnding());
        for (int n = 1; n <= 9; ++n) {
            const auto t = game->tile(n);
            const bool glows = t->getChildByName(u"ttt_toe_glow_mc"_s)->visible() ||
                               t->getChildByName(u"ttt_tac_glow_mc"_s)->visible();
            const bool expected =
                std::find(c.glowing.begin(), c.glowing.end(), n) != c.glowing.end();
            EXPECT_EQ(glows, expected) << n;
            EXPECT_FALSE(t->takesInput()) << n;
        }
        advance(ttt_gameset::ROUND_END_DELAY - 1ms);
        // One millisecond before the pause ends nothing has been counted, although the line
        // already glows.
        EXPECT_EQ(game->score(), 0);
        EXPECT_EQ(game->round(), 1);
        advance(1ms);
        EXPECT_EQ(game->score(), c.score);
        EXPECT_EQ(game->lives(), c.lives);
        EXPECT_EQ(text(u"punkte_txt"_s), QString::number(c.score));
        EXPECT_EQ(game->round(), 2);
        EXPECT_EQ(text(u"roundinfo_txt"_s), u"2 / 10"_s);
        EXPECT_EQ(game->freeTiles().size(), 9u);
    }
    // Ten rounds make a game, so a first round sends neither WON nor LOST.
    EXPECT_EQ(won + lost, 0);
}

TEST_F(TicTacToeTest, ThreeLostRoundsTakeEveryLifeAndTheFourthEndsTheGame) {
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        playRound(COMPUTER_WINS);
        // The symbols go from the highest number down: the first loss hides 3, the second 2, the
        // third 1.
        EXPECT_FALSE(lifeShown(4 - round));
        EXPECT_EQ(game->lives(), 3 - round);
    }
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(lifeShown(i));
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(game->round(), 4);
    // With no life left the game still goes on: a draw costs none and adds 100, and the next lost
    // round ends it.
    playRound(DRAW);
    playRound(COMPUTER_WINS);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(won, 0);
    EXPECT_EQ(game->score(), 100);
    EXPECT_EQ(game->round(), 5);
    // No second LOST may follow from a pause that was left running.
    advance(10000ms);
    EXPECT_EQ(lost, 1);
}

TEST_F(TicTacToeTest, TenWonRoundsGive5000AndEndTheGameAfterTheTenth) {
    for (int round = 1; round <= 9; ++round) playRound(GUEST_WINS_ON_MOVE_7);
    EXPECT_EQ(won, 0);
    EXPECT_EQ(text(u"roundinfo_txt"_s), u"10 / 10"_s);
    // Round ten counts in full before WON is sent: 10 * 500 = 5000.
    playRound(GUEST_WINS_ON_MOVE_7);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(game->score(), 5000);
    EXPECT_EQ(text(u"punkte_txt"_s), u"5000"_s);
}

TEST_F(TicTacToeTest, ASecondGameOnTheSameGameSetStartsClean) {
    playRound(COMPUTER_WINS);
    playRound(GUEST_WINS_ON_MOVE_7);
    tap(5);  // the computer's pause is running
    game->reset();
    game->start();
    expectStartOfGame();
    // Long enough for both pauses. A reply still due from the old game would set an O here and
    // spoil the second check.
    advance(ttt_gameset::COMPUTER_DELAY + ttt_gameset::ROUND_END_DELAY);
    expectStartOfGame();
}

TEST_F(TicTacToeTest, DestroyedDuringAPauseItChangesNothingAndSendsNothing) {
    for (bool duringRoundEnd : {false, true}) {
        SCOPED_TRACE(duringRoundEnd ? "round end" : "computer's move");
        // The second pass plays on a game set that was destroyed in the first, so reset() and
        // start() must bring it back into play.
        game->reset();
        game->start();
        if (duringRoundEnd) {
            playMoves(GUEST_WINS_ON_MOVE_7);
            ASSERT_TRUE(game->roundEnding());
        } else {
            tap(5);
            ASSERT_TRUE(game->computerThinking());
        }
        const auto free = game->freeTiles();
        game->destroy();
        advance(60000ms);
        EXPECT_EQ(game->freeTiles(), free);
        EXPECT_EQ(game->score(), 0);
        EXPECT_EQ(game->round(), 1);
        EXPECT_EQ(won + lost, 0);
    }
}

TEST_F(TicTacToeTest, TheAdapterRelabelsItsGameSetAndReportsTheEndOnce) {
    auto adapter = std::dynamic_pointer_cast<ttt_initStartup>(
        GameFactory::getInstance().create(GameEnum::TIC_TAC_TOE));
    auto set = std::dynamic_pointer_cast<ttt_gameset>(adapter->view());
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->childAs<platform::TextField>(u"score_txt"_s)->text().isEmpty());
    int ends = 0;
    // Ten won rounds end the game set with WON, yet the adapter reports LOST, and does so once. A
    // listener on the adapter cannot tell a win from a loss by this event.
    adapter->addEventListener(listeners, GameEvent::LOST, [&](platform::Event&) { ++ends; });
    stage.removeChild(game.get());
    stage.addChild(set);
    // The helpers work on the member game, so it is replaced by the adapter's own set; the random
    // pick must then be fixed again.
    game = set;
    game->setRandom([] { return 0.0; });
    adapter->reset();
    adapter->start();
    for (int round = 1; round <= 10; ++round) playRound(GUEST_WINS_ON_MOVE_7);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(adapter->score(), 5000u);
}

}  // namespace

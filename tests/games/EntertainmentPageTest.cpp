/*
 * Plays the games list as a guest would: taps and flicks on a stage, with time moved on by hand. A
 * tap on a tile opens a game page, its start button runs the game, and Back, stopGame() or the
 * list leaving the stage ends it. Tests that end a game keep their own pointer to the page,
 * because the list lets go of it and the ended game is still examined afterwards.
 */
#include "support/GamesFixture.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/EntertainmentPage.h"
#include "games/GameEnum.h"
#include "games/GamePage.h"
#include "games/components/GameItem.h"
#include "games/components/HighScoreForm.h"
#include "games/gamelib/IGame.h"
#include "games/gamelib/IOldGame.h"
#include "games/tictactoe/ttt_gameset.h"
#include "games/tictactoe/ttt_tileManager.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace games;
using namespace std::chrono_literals;

using State = GamePage::State;

namespace {

class EntertainmentPageTest : public testsupport::GamesTest {
protected:
    EntertainmentPageTest() {
        stage.addChild(list);
        advance(100ms);
    }
    void tapTile(int i) { tap(*list->tiles()[i]); }
    // Moves in five equal steps 16 ms apart and releases without a pause, so the list is still
    // moving fast and is thrown. From 700 to 400 each step is 60 upward.
    void flick(double fromY, double toY) {
        stage.pointerDown({800, fromY});
        for (int i = 1; i <= 5; ++i) {
            advance(16ms);
            stage.pointerMove({800, fromY + (toY - fromY) * i / 5});
        }
        stage.pointerUp({800, toY});
    }
    // Call this only while a page with tic tac toe is open: the reference casts throw for any
    // other game. The result belongs to that page's game and is valid as long as the page is held.
    ttt_gameset& ticTacToe() {
        return dynamic_cast<ttt_gameset&>(
            *dynamic_cast<IOldGame&>(*list->gamePage()->game()).view());
    }

    std::shared_ptr<EntertainmentPage> list = std::make_shared<EntertainmentPage>();
};

TEST_F(EntertainmentPageTest, FiveTilesInTheirOrderWithTheirSnapPoints) {
    const std::vector<const GameEnum*> order{&GameEnum::CATCH_THE_MAKI, &GameEnum::TIC_TAC_TOE,
                                             &GameEnum::SUPER_PONG, &GameEnum::CUBE,
                                             &GameEnum::CRACK_THE_NUT};
    ASSERT_EQ(list->tiles().size(), order.size());
    const double h = GameItem::itemHeight();
    EXPECT_GT(h, 100);
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& tile = list->tiles()[i];
        EXPECT_EQ(&tile->row(), order[i]);
        EXPECT_EQ(tile->x(), 30);
        // Tiles lie 10 apart after a first gap of 10, so the third one starts at 2h + 30.
        EXPECT_DOUBLE_EQ(tile->y(), double(i) * (h + 10) + 10);
        EXPECT_EQ(tile->game().title, L::i18n(order[i]->titleId));
        // Snap point and tile position add up to 134: the first tile lies at 10 and snaps at 124.
        EXPECT_DOUBLE_EQ(list->snapPoints()[i], 134 - tile->y());
    }
    EXPECT_EQ(list->mcContainer->x(), 450);
    EXPECT_FALSE(list->getChildByName(u"btnBack"_s));
    EXPECT_EQ(list->tfPageTitle()->text(), L::i18n(Index::ACTION_ENTERTAINMENT));
    EXPECT_EQ(list->tfPageTitle()->x(), 480);
}

TEST_F(EntertainmentPageTest, ATileTappedAfterADragOrDuringAThrowStartsNothing) {
    // A drag that ends where it began, on the tile it began on.
    const QPointF on = list->tiles()[0]->getBounds(&stage).center();
    stage.pointerMove(on);
    stage.pointerDown(on);
    // Goes 60 away and comes back to 0, so the places of press and release are the same. Comparing
    // those two alone would take this drag for a tap.
    for (double dy : {30.0, 60.0, 30.0, 0.0}) {
        advance(16ms);
        stage.pointerMove(on + QPointF(0, dy));
    }
    stage.pointerUp(on);
    EXPECT_FALSE(list->gamePage());
    advance(3000ms);

    flick(700, 400);
    EXPECT_FALSE(list->tapAllowed());
    tapTile(1);  // during the throw
    EXPECT_FALSE(list->gamePage());
    advance(3000ms);
    ASSERT_TRUE(list->tapAllowed());
    // The list rests on a snap point: a tile shown whole starts its game.
    for (const auto& tile : list->tiles()) {
        const QRectF r = tile->getBounds(&stage);
        // A tile partly outside the visible list might not receive a tap at its centre, so it is
        // passed over.
        if (r.top() < EntertainmentPage::LIST_TOP || r.bottom() > 800) continue;
        tap(*tile);
        ASSERT_TRUE(list->gamePage());
        EXPECT_EQ(list->gamePage()->game()->gameId(), tile->row().gameId);
        EXPECT_TRUE(logContains(u"*** start game: "_s + tile->row().toString()));
        // One started game is enough; getting past the loop would mean that nothing was checked.
        return;
    }
    ADD_FAILURE() << "no tile shown whole";
}

TEST_F(EntertainmentPageTest, BackWhileAGameRunsEndsItAndTheTileStartsItAfreshAgain) {
    tapTile(1);
    // Keeps the page alive after the list has dropped it, which the reference to its game below
    // depends on.
    auto page = list->gamePage();
    tap(*page, u"btnStart"_s);
    ASSERT_EQ(page->state(), State::Playing);
    ttt_gameset& first = ticTacToe();
    tap(*first.tile(5));
    ASSERT_TRUE(first.computerThinking());
    // Back lies beneath the game's view: the page's own Back is what the list hears.
    page->getChildByName(u"btnBack"_s)
        ->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK, true, {70, 64}, {40, 40},
                                             false, nullptr));
    EXPECT_FALSE(list->gamePage());
    EXPECT_FALSE(page->stage());
    EXPECT_FALSE(first.computerThinking());
    advance(3000ms);
    // The computer's pending move must not arrive after the end: three seconds later the guest's X
    // is still the one tile set, leaving 8 of 9 free.
    EXPECT_EQ(first.tile(5)->isSet(), u"X"_s);
    EXPECT_EQ(first.freeTiles().size(), 8u);

    tapTile(1);
    ASSERT_TRUE(list->gamePage());
    EXPECT_NE(list->gamePage(), page);
    EXPECT_EQ(list->gamePage()->state(), State::Intro);
    tap(*list->gamePage(), u"btnStart"_s);
    // The old page is still held, so its game can't have given up its address to the new one.
    EXPECT_NE(&ticTacToe(), &first);
    EXPECT_EQ(ticTacToe().round(), 1);
    EXPECT_EQ(ticTacToe().freeTiles().size(), 9u);
}

TEST_F(EntertainmentPageTest, TheMenuWhileTheFormIsShownDropsItUnsavedForAFreshIntro) {
    tapTile(1);
    auto page = list->gamePage();
    tap(*page, u"btnStart"_s);
    // A game of ten won rounds against a computer that always takes the lowest tile.
    ttt_gameset& set = ticTacToe();
    set.setRandom([] { return 0.0; });
    for (int round = 0; round < 10; ++round) {
        // With the computer on the lowest free tile the round goes 1, 2, 3, 4, 5, 6, and then 9
        // completes the diagonal 1, 5, 9 for the guest.
        for (int n : {1, 3, 5, 9}) {
            tap(*set.tile(n));
            // The winning tap ends the round and no computer move follows, so the wait for one is
            // skipped.
            if (!set.roundEnding()) advance(500ms);
        }
        advance(1500ms);
    }
    EXPECT_EQ(page->state(), State::Covered);
    ASSERT_TRUE(fetched(GameEnum::TIC_TAC_TOE.gameId));
    // The game's 5000 points fall between these two scores, hence rank 2 below.
    answer(200, scores({9000, 100}));
    advance(2000ms);
    ASSERT_TRUE(page->form());
    EXPECT_EQ(page->form()->score(), 5000u);
    EXPECT_EQ(page->form()->rank(), 2u);

    list->stopGame();
    EXPECT_FALSE(page->stage());
    ASSERT_TRUE(list->gamePage());
    EXPECT_NE(list->gamePage(), page);
    EXPECT_EQ(list->gamePage()->state(), State::Intro);
    EXPECT_EQ(list->gamePage()->game()->gameId(), GameEnum::TIC_TAC_TOE.gameId);
    advance(5000ms);
    EXPECT_EQ(http->count(), 1u);  // only the fetch: nothing was saved

    // Without a game page the stop does nothing.
    list->removeGamePage();
    list->stopGame();
    EXPECT_FALSE(list->gamePage());
}

TEST_F(EntertainmentPageTest, TheListLeavingTheStageEndsItsGamePage) {
    tapTile(1);
    auto page = list->gamePage();
    tap(*page, u"btnStart"_s);
    tap(*ticTacToe().tile(5));
    // Taken while the page is still open, as the list has no game page once it leaves the stage.
    ttt_gameset& set = ticTacToe();
    stage.removeChild(list.get());
    EXPECT_FALSE(set.computerThinking());
    EXPECT_FALSE(list->gamePage());
    advance(3000ms);
    EXPECT_EQ(set.freeTiles().size(), 8u);
}

}  // namespace

/*
 * Checks what the games list may expect of every game, whichever one it is. The factory turns a
 * table row into a game; the game is then taken through reset(), start() and destroy(), and its
 * view is put on a stage when taps are needed. The end of a game must reach listeners once per
 * start and not at all after destroy(). Time is moved on by hand, so waits of many seconds cost
 * little. The factory and the game model are singletons of the context and are dropped after each
 * test.
 */
#include "core/enum/LanguageEnum.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/GameModel.h"
#include "games/IntroImageProxy.h"
#include "games/crackthenut/cn_gameset.h"
#include "games/crackthenut/cn_square.h"
#include "games/cube/cu_gameset.h"
#include "games/cube/cu_initStartup.h"
#include "games/gamelib/GameAdapter.h"
#include "games/gamelib/GameEvent.h"
#include "games/gamelib/kalkulationen.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

#include "support/ContextFixture.h"
#include "support/ScriptedGame.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;
using namespace core;
using namespace games;
using namespace std::chrono_literals;

namespace {

class GameContractTest : public testsupport::ContextTest {
protected:
    // Runs before the base fixture is taken down, so the singletons go while the context still
    // exists.
    ~GameContractTest() override { context.dropSingles(); }

    // Counts the GameEvents a game sends, on itself and from inside its view.
    struct Ends {
        int lost = 0, won = 0;
        platform::Scope listeners;
        void watch(IGame& game, platform::DisplayObject& view) {
            // The handlers hold a pointer to this object, so it must not be copied or moved after
            // watch(). LOST is heard on the game itself and WON on its view, where an event sent
            // from deeper inside arrives by bubbling.
            game.addEventListener(listeners, GameEvent::LOST, [this](platform::Event&) { ++lost; });
            view.addEventListener(listeners, GameEvent::WON, [this](platform::Event&) { ++won; });
        }
    };

    // The cube ends only when the guest saves: level 1 is started and the save
    // button tapped.
    void saveCube(const cu_initStartup& cube, platform::Stage& stage) {
        const auto& board = cube.board();
        // Places count from 0, so this one is level 1.
        stage.tap(cu_gameset::levelPlace(0));
        auto back = platform::library::childOf<platform::DisplayObjectContainer>(
            *board->cockpit(), u"mcCockpit"_s, u"backBtn"_s);
        stage.tap(back->getChildByName(u"backBtn_btn"_s)->getBounds(&stage).center());
    }
    // Crack the nut ends at the first square tapped that did not light up.
    void tapWrongSquare(cn_gameset& nut, platform::Stage& stage) {
        // Squares tapped while the pattern is still being shown would not count, so this waits
        // until taps are taken, for 30 seconds at most.
        scheduler().advanceUntil([&] { return nut.takingTaps(); }, 30000ms);
        const auto& find = nut.toFind();
        for (const auto& square : nut.squares())
            if (std::find(find.begin(), find.end(), square->index()) == find.end()) {
                // One wrong square ends the game, so the search stops at the first that is not
                // among those to find.
                stage.tap(square->getBounds(&stage).center());
                return;
            }
    }
};

// Leaves out the rows without a game, for which the factory throws.
std::vector<const GameEnum*> playableRows() {
    std::vector<const GameEnum*> rows;
    for (const GameEnum* row : GameEnum::values())
        if (row->hasGame()) rows.push_back(row);
    return rows;
}

TEST_F(GameContractTest, TheTableHasSevenRowsWithoutIdTwoAndTwoRowsWithoutAGame) {
    std::vector<quint32> ids;
    for (const GameEnum* row : GameEnum::values()) ids.push_back(row->gameId);
    EXPECT_EQ(ids, (std::vector<quint32>{1, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(GameEnum::byId(2), nullptr);
    EXPECT_EQ(GameEnum::byId(6), &GameEnum::TIC_TAC_TOE);
    EXPECT_EQ(GameEnum::TIC_TAC_TOE.toString(), u"Tic Tac Toe"_s);
    for (const GameEnum* row : {&GameEnum::SUSHI_TETRIS, &GameEnum::SUSHI_MEMORY}) {
        SCOPED_TRACE(row->toString().toStdString());
        EXPECT_FALSE(row->hasGame());
        const Game game = GameModel::instance().getData(*row);
        EXPECT_TRUE(game.title.isNull());
        EXPECT_TRUE(game.description.isNull());
        // Asking for a game that a row doesn't have is an error, not a null result.
        EXPECT_THROW(GameFactory::getInstance().create(*row), std::logic_error);
        // Their intro and its text exist all the same.
        IntroImageProxy intro(row->gameId);
        intro.localize();
        EXPECT_EQ(intro.view()->childAs<platform::TextField>(u"tfGameIntro"_s)->text(),
                  L::i18n(row->introTextId));
    }
    EXPECT_EQ(GameModel::instance().getData(GameEnum::CRACK_THE_NUT).title, u"Hit the Floor"_s);
}

TEST_F(GameContractTest, AnIdOutsideTheTableGivesAnEmptyIntroThatLocalizesToNothing) {
    // One id below the table, one in its gap and one above it.
    for (quint32 id : {0u, 2u, 9u}) {
        SCOPED_TRACE(id);
        IntroImageProxy intro(id);
        intro.localize();
        intro.setY(150);
        EXPECT_EQ(intro.view()->numChildren(), 0);
        // The view exists even when it is empty, so callers can place it without a check.
        EXPECT_EQ(intro.view()->y(), 150);
    }
}

TEST_F(GameContractTest, TheFactoryBuildsEachGameWithItsIdAndRemembersTheRow) {
    auto& factory = GameFactory::getInstance();
    // Needs a factory that has not made a game yet, so the singleton of an earlier test must not
    // survive into this one.
    EXPECT_EQ(factory.lastGame(), nullptr);
    for (const GameEnum* row : playableRows()) {
        SCOPED_TRACE(row->toString().toStdString());
        auto game = factory.create(*row);
        EXPECT_EQ(game->gameId(), row->gameId);
        EXPECT_EQ(game->session(), 0u);
        EXPECT_EQ(game->score(), 0u);
        EXPECT_EQ(factory.lastGame(), row);
        EXPECT_TRUE(dynamic_cast<IOldGame*>(game.get()));
    }
    // Makes sure that the model exists, so that the one constructed below is a second instance.
    // The factory was already fetched above.
    GameModel::instance();
    // The plus turns each lambda into a plain function pointer; without it the two would have
    // different types and could not share one list.
    for (auto make : {+[] { GameFactory f; }, +[] { GameModel m; }}) {
        try {
            make();
            ADD_FAILURE() << "a second instance was made";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Singleton... use getInstance()");
        }
    }
}

// Each game played on one adapter reports once, the cube's from inside its
// view: the cube saved, catch the maki left to miss its makis, crack the nut
// ended by a wrong square.
TEST_F(GameContractTest, EveryGamePlayedReportsOnceAndTheCubeReportsFromInsideItsView) {
    for (const GameEnum* row :
         {&GameEnum::CUBE, &GameEnum::CATCH_THE_MAKI, &GameEnum::CRACK_THE_NUT}) {
        SCOPED_TRACE(row->toString().toStdString());
        auto game = GameFactory::getInstance().create(*row);
        auto view = dynamic_cast<IOldGame&>(*game).view();
        platform::Stage stage;
        stage.addChild(view);
        Ends ends;
        ends.watch(*game, *view);
        const bool cube = row == &GameEnum::CUBE;
        // Three games on one adapter show that reset() and start() make it ready to report again.
        // The totals have to grow by exactly one each time, so a double report in one round shows
        // up as a count that is too high.
        for (int played = 1; played <= 3; ++played) {
            game->reset();
            game->start();
            advance(100ms);
            if (cube) saveCube(dynamic_cast<cu_initStartup&>(*game), stage);
            // The cast gives null for the other two games. Catch the maki gets no input at all and
            // runs until it is lost.
            if (auto* nut = dynamic_cast<cn_gameset*>(view.get())) tapWrongSquare(*nut, stage);
            // Stops as soon as this round's end is counted; 90 seconds is the limit for a game
            // that does not report.
            scheduler().advanceUntil([&] { return ends.lost + ends.won >= played; }, 90000ms);
            EXPECT_EQ(ends.lost, cube ? 0 : played);
            EXPECT_EQ(ends.won, cube ? played : 0);
        }
        game->destroy();
    }
}

TEST_F(GameContractTest, ACubeGameIsPlayedOnANewBoardEachTime) {
    cu_initStartup cube({});
    auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(cube.view());
    cube.reset();
    auto first = cube.board();
    cube.reset();
    EXPECT_NE(cube.board(), first);
    // The new board takes the place of the old one, which would otherwise stay in the container as
    // a second child.
    EXPECT_EQ(container->numChildren(), 1);
    EXPECT_EQ(container->getChildAt(0).get(),
              static_cast<platform::DisplayObject*>(cube.board().get()));
}

TEST_F(GameContractTest, TheCubesSaveButtonFollowsALanguageChange) {
    // Made in German, as the games list makes a game when the wheel opens; the
    // guest then changes the language before and during play.
    auto game = GameFactory::getInstance().create(GameEnum::CUBE);
    auto& cube = dynamic_cast<cu_initStartup&>(*game);
    platform::Stage stage;
    stage.addChild(cube.view());
    // Looks the button up through board() on every call, because reset() makes a new board and a
    // pointer kept from before would show the old caption.
    auto caption = [&] {
        auto back = platform::library::childOf<platform::DisplayObjectContainer>(
            *cube.board()->cockpit(), u"mcCockpit"_s, u"backBtn"_s);
        return platform::library::childOf<platform::TextField>(*back, u"backBtn"_s, u"tfLabel"_s)
            ->text();
    };
    auto startLevelOne = [&] { stage.tap(cu_gameset::levelPlace(0)); };
    L::instance().setLocale(&LanguageEnum::EN);
    // The language is set before reset(), so the board made afterwards has to come up in English
    // as well.
    game->localize();
    game->reset();
    game->start();
    startLevelOne();
    ASSERT_TRUE(cube.board()->cockpit()->visible());
    EXPECT_EQ(caption(), L::i18n(Index::BTN_SAVE_HIGHSCORE));
    // The literal proves that the text is English; the check above would also pass if both sides
    // were in the same wrong language.
    EXPECT_EQ(caption(), u"Save highscore"_s);

    L::instance().setLocale(&LanguageEnum::FR);
    // No reset() or start() follows, so the caption on the board in play has to change in place.
    game->localize();
    EXPECT_EQ(caption(), L::i18n(Index::BTN_SAVE_HIGHSCORE)) << "at once, while it shows";
    game->destroy();
    // Goes back to the language the game was made in.
    L::instance().setLocale(&LanguageEnum::DE);
}

TEST_F(GameContractTest, AGameSetThatReportsItsEndTwiceStillSendsOneGameEvent) {
    ScriptedGame adapter;
    int ends = 0;
    platform::Scope listeners;
    adapter.addEventListener(listeners, GameEvent::LOST, [&](platform::Event&) { ++ends; });
    // Before start() nothing listens.
    adapter.set->end(GameSet::LOST);
    EXPECT_EQ(ends, 0);
    adapter.start();
    // The set reports two ends, but the adapter passes on the first one and then stops listening
    // until the next start. The count must therefore be 1, whichever end came first.
    adapter.set->end(GameSet::WON);
    adapter.set->end(GameSet::LOST);
    EXPECT_EQ(ends, 1);
    // The next game reports again, once.
    adapter.reset();
    adapter.start();
    adapter.set->end(GameSet::LOST);
    adapter.set->end(GameSet::LOST);
    EXPECT_EQ(ends, 2);
    // A destroyed game reports nothing.
    adapter.reset();
    adapter.start();
    // Destroyed while running, without an end reported: the set's later WON finds no listener, and
    // the set itself is destroyed exactly once.
    adapter.destroy();
    adapter.set->end(GameSet::WON);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(adapter.set->destroys, 1);
}

TEST_F(GameContractTest, AGameDestroyedBeforeItsEndSendsNothingLater) {
    for (const GameEnum* row : playableRows()) {
        SCOPED_TRACE(row->toString().toStdString());
        auto game = GameFactory::getInstance().create(*row);
        auto view = dynamic_cast<IOldGame&>(*game).view();
        Ends ends;
        ends.watch(*game, *view);
        game->reset();
        game->start();
        game->destroy();
        // Gives timers left over from start() the time to fire, which would show as a late event.
        advance(5000ms);
        EXPECT_EQ(ends.lost + ends.won, 0);
    }
}

TEST_F(GameContractTest, RandomNumbersFillTheirHalfOpenRange) {
    std::set<int> kinds;
    for (int i = 0; i < 400; ++i) {
        // The upper bound comes first and is excluded, the lower one second and included.
        const double r = kalkulationen::generateRandom(1105, 37);
        EXPECT_GE(r, 37);
        EXPECT_LT(r, 1105);
        // With one argument the range starts at 0, so cutting the fraction gives 0 to 3 and not 4.
        kinds.insert(int(kalkulationen::generateRandom(4)));
    }
    // All four numbers must turn up. The chance that 400 draws miss one of them is about 0.75 to
    // the power of 400, practically zero.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace

/*
 * Builds the game-related snapshots: the games list, a game page at its intro, panels laid over a
 * game page, a played round of tic-tac-toe and the high-score list. Most of them start with
 * gamePage(), which makes the game and puts its page on the stage, and then add their own layer on
 * top. The tic-tac-toe snapshot plays through taps and scheduler time, while the high-score lists
 * are fed through the fake HTTP port.
 */
#include "SnapRegistry.h"

#include "core/ConfigManager.h"
#include "games/EntertainmentPage.h"
#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/GamePage.h"
#include "games/HighScorePage.h"
#include "games/components/GameOver.h"
#include "games/components/HighScoreForm.h"
#include "games/gamelib/IGame.h"
#include "games/gamelib/IOldGame.h"
#include "games/tictactoe/ttt_gameset.h"
#include "games/tictactoe/ttt_tileManager.h"
#include "platform/display/TextField.h"
#include "platform/net/FakeHttp.h"
#include "platform/runtime/Scheduler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;
using namespace games;
using namespace std::chrono_literals;

namespace {

// The game is added before the page joins the stage. The page is returned for callers that need to
// reach its game.
std::shared_ptr<GamePage> gamePage(platform::Stage& stage, const GameEnum& row) {
    auto page = std::make_shared<GamePage>();
    page->addGame(GameFactory::getInstance().create(row));
    stage.addChild(page);
    return page;
}

snap::SnapRegistry::Registration gamesList(u"games-list"_s, u"the games list"_s,
                                           [](platform::Stage& stage) {
                                               stage.addChild(
                                                   std::make_shared<EntertainmentPage>());
                                           });

// Nothing is tapped here, so the game stays at its intro.
snap::SnapRegistry::Registration gameIntro(u"game-intro"_s,
                                           u"the game page of tic-tac-toe at its intro"_s,
                                           [](platform::Stage& stage) {
                                               gamePage(stage, GameEnum::TIC_TAC_TOE);
                                           });

snap::SnapRegistry::Registration highScoreForm(
    u"highscore-form"_s, u"the high-score form over a game page, a name typed"_s,
    [](platform::Stage& stage) {
        // The branch is configured before the game page and the form are made.
        ConfigManager::instance().init(QJsonObject{{"restaurant", "Probenau"}});
        gamePage(stage, GameEnum::TIC_TAC_TOE);
        HighScoreForm::Arguments args;
        args.gameId = GameEnum::TIC_TAC_TOE.gameId;
        args.score = 3200;
        args.rank = 2;
        // The form is given a callback that does nothing, as no one closes it here.
        args.callback = [](platform::DisplayObject&) {};
        auto form = std::make_shared<HighScoreForm>(args);
        stage.addChild(form);
        // The alpha is set by hand because this snapshot runs no scheduler time that could fade
        // the form in.
        form->setAlpha(1);
        form->childAs<platform::TextField>(u"tiUserName"_s)->setText(u"Mia"_s);
    });

snap::SnapRegistry::Registration gameOver(u"game-over"_s, u"the game-over panel over a game page"_s,
                                          [](platform::Stage& stage) {
                                              gamePage(stage, GameEnum::CATCH_THE_MAKI);
                                              // The panel too gets an empty callback and is made
                                              // opaque directly.
                                              auto panel = std::make_shared<GameOver>(
                                                  [](platform::DisplayObject&) {});
                                              stage.addChild(panel);
                                              panel->setAlpha(1);
                                          });

}  // namespace

namespace {

// Taps tile n of the board on the stage.
void tapTile(platform::Stage& stage, ttt_gameset& set, int n) {
    // The point is given in the tile's own coordinates and converted to the stage's, so it follows
    // the tile wherever the board lies.
    stage.tap(set.tile(n)->localToGlobal({100, 80}));
}

snap::SnapRegistry::Registration ticTacToe(
    u"tictactoe"_s, u"tic-tac-toe in play: the third round, the guest about to win a line"_s,
    [](platform::Stage& stage) {
        auto page = gamePage(stage, GameEnum::TIC_TAC_TOE);
        auto& scheduler = platform::Context::current().scheduler();
        // A fixed stage position for the tap that starts the game, sent as a press and a release.
        const QPointF start(700, 682);
        stage.pointerDown(start);
        stage.pointerUp(start);
        // The raw pointer owns nothing; `page` stays in scope for as long as the board is used
        // here.
        auto* set = dynamic_cast<ttt_gameset*>(dynamic_cast<IOldGame&>(*page->game()).view().get());
        // The guest takes the centre, then wins or blocks where it can, until a
        // round is won: the snapshot shows its line glowing.
        for (int moves = 0; moves < 200 && set->round() <= ttt_gameset::TOTAL_GAMES; ++moves) {
            // Checked before the turn, because no tile may be tapped while a round is closing. A
            // round the guest did not win gets 1.6 s to give way to the next. These waits count
            // towards the 200 passes as well, which bound the loop.
            if (set->roundEnding()) {
                if (set->winner() == ttt_gameset::Winner::Guest) break;
                scheduler.advance(1600ms);
                continue;
            }
            // The guest taps on odd turns only; on an even turn the clock runs 600 ms and the
            // state is read again.
            if (set->turn() % 2 == 0) {
                scheduler.advance(600ms);
                continue;
            }
            // The board is read anew for each guest turn. Tiles are numbered 1 to 9, with X for
            // the guest and O for the computer.
            std::vector<int> guest, computer;
            for (int n = 1; n <= 9; ++n) {
                if (set->tile(n)->isSet() == ttt_tileManager::X) guest.push_back(n);
                if (set->tile(n)->isSet() == ttt_tileManager::O) computer.push_back(n);
            }
            const auto& free = set->freeTiles();
            const bool centre = std::find(free.begin(), free.end(), 5) != free.end();
            // While tile 5 is free it is taken without asking choose(). Once either side holds it,
            // choose() picks from the free tiles, with the guest's tiles passed first as the side
            // to move for.
            tapTile(stage, *set, centre ? 5 : ttt_gameset::choose(guest, computer, free, 0));
        }
        scheduler.advance(400ms);
    });

}  // namespace

namespace {

// The high-score list of a game over its game page, its fetch waiting on the
// fake back-end.
const std::shared_ptr<platform::net::FakeHttpPort>& listOver(platform::Stage& stage,
                                                             const GameEnum& row) {
    ConfigManager::instance().init(QJsonObject{{"restaurant", "Probenau"}});
    gamePage(stage, row);
    auto list = std::make_shared<HighScorePage>();
    // The game id is set before the list joins the stage, so the list knows its game by the time
    // it is shown.
    list->setGameId(row.gameId);
    stage.addChild(list);
    return snap::ports().http;
}

snap::SnapRegistry::Registration highScoreList(
    u"highscore-list"_s, u"the high-score list of tic-tac-toe over its game page"_s,
    [](platform::Stage& stage) {
        auto& http = listOver(stage, GameEnum::TIC_TAC_TOE);
        // Ten rows in falling order of score, with Sophie and Ben level at 3600 to show a tie.
        const QList<std::pair<const char*, int>> rows{
            {"Lena", 5000}, {"Tom", 4600},   {"Yuki", 4500}, {"Marco", 4100}, {"Sophie", 3600},
            {"Ben", 3600},  {"Aylin", 3200}, {"Noah", 2700}, {"Clara", 1900}, {"Luis", 1100}};
        QJsonArray body;
        for (const auto& [name, score] : rows)
            body.append(QJsonObject{{"restaurantName", "Probenau"},
                                    {"userName", QString::fromUtf8(name)},
                                    {"score", score}});
        // The list's request is the latest one made, so last() picks it.
        http->last().respond(200, QJsonDocument(body).toJson());
        platform::Context::current().scheduler().advance(500ms);
    });

snap::SnapRegistry::Registration highScoreListEmpty(
    u"highscore-list-empty"_s, u"the empty high-score list of super pong over its game page"_s,
    [](platform::Stage& stage) {
        // An empty JSON array is a valid answer, so this shows a list without entries and not a
        // failed load.
        listOver(stage, GameEnum::SUPER_PONG)->last().respond(200, "[]");
        platform::Context::current().scheduler().advance(500ms);
    });

}  // namespace

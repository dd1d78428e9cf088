#include "SnapRegistry.h"

#include "core/ConfigManager.h"
#include "games/EntertainmentPage.h"
#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/GamePage.h"
#include "games/components/GameOver.h"
#include "games/components/HighScoreForm.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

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

snap::SnapRegistry::Registration gameIntro(u"game-intro"_s,
                                           u"the game page of tic-tac-toe at its intro"_s,
                                           [](platform::Stage& stage) {
                                               gamePage(stage, GameEnum::TIC_TAC_TOE);
                                           });

snap::SnapRegistry::Registration highScoreForm(
    u"highscore-form"_s, u"the high-score form over a game page"_s, [](platform::Stage& stage) {
        ConfigManager::instance().init(QJsonObject{{"restaurant", "Probenau"}});
        gamePage(stage, GameEnum::TIC_TAC_TOE);
        HighScoreForm::Arguments args;
        args.gameId = GameEnum::TIC_TAC_TOE.gameId;
        args.score = 3200;
        args.rank = 2;
        args.callback = [](platform::DisplayObject&) {};
        auto form = std::make_shared<HighScoreForm>(args);
        stage.addChild(form);
        form->setAlpha(1);
    });

snap::SnapRegistry::Registration gameOver(u"game-over"_s, u"the game-over panel over a game page"_s,
                                          [](platform::Stage& stage) {
                                              gamePage(stage, GameEnum::CATCH_THE_MAKI);
                                              auto panel = std::make_shared<GameOver>(
                                                  [](platform::DisplayObject&) {});
                                              stage.addChild(panel);
                                              panel->setAlpha(1);
                                          });

}  // namespace

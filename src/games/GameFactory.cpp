/*
 * Turns a table row into a ready game: it checks the row, notes it as the last one, collects the
 * translated labels that game takes and stamps the game with the row's id.
 */
#include "games/GameFactory.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/GameEnum.h"
#include "games/catchthemaki/ctm_initStartup.h"
#include "games/crackthenut/cn_initStartup.h"
#include "games/cube/cu_initStartup.h"
#include "games/superpong/sp_initStartup.h"
#include "games/tictactoe/ttt_initStartup.h"

#include <stdexcept>

using namespace core;

namespace games {

std::shared_ptr<IGame> GameFactory::create(const GameEnum& row) {
    // Checked before _lastGame is written, so a refused row does not replace the remembered one.
    if (!row.hasGame())
        throw std::logic_error("GameFactory: " + row.toString().toStdString() + " has no game");
    _lastGame = &row;
    std::shared_ptr<IGame> game;
    // Each branch fills just the labels its game uses. The texts are those of the language at
    // creation; GamePage passes later changes on through the game's localize().
    GameLabels labels;
    if (&row == &GameEnum::CATCH_THE_MAKI) {
        labels.score = L::i18n(Index::LABEL_GAME_SCORE);
        labels.life = L::i18n(Index::LABEL_GAME_LIFE);
        game = std::make_shared<ctm_initStartup>(labels);
    } else if (&row == &GameEnum::TIC_TAC_TOE) {
        game = std::make_shared<ttt_initStartup>();
    } else if (&row == &GameEnum::SUPER_PONG || &row == &GameEnum::CRACK_THE_NUT) {
        labels.score = L::i18n(Index::LABEL_GAME_SCORE);
        labels.round = L::i18n(Index::LABEL_GAME_ROUND);
        labels.life = L::i18n(Index::LABEL_GAME_LIFE);
        if (&row == &GameEnum::SUPER_PONG)
            game = std::make_shared<sp_initStartup>(labels);
        else
            game = std::make_shared<cn_initStartup>(labels);
    } else {
        // CUBE is the one row left at this point. Any new row with a title would also end up here
        // unless it gets its own branch.
        labels.btnScore = L::i18n(Index::BTN_SAVE_HIGHSCORE);
        game = std::make_shared<cu_initStartup>(labels);
    }
    game->setGameId(row.gameId);
    return game;
}

}  // namespace games

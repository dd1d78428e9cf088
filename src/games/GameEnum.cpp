/*
 * Defines the rows of the game table as static objects and finds them by id. Rows cannot be copied
 * and are compared by address, so each exists once and is passed around by reference or pointer.
 * An empty title id marks a row without a game, which GameFactory and GameModel test through
 * hasGame().
 */
#include "games/GameEnum.h"

#include "core/i18n/Index.h"

using namespace core;

namespace games {

// Both char pointers are read as Latin-1, so a character outside that set would come out garbled.
GameEnum::GameEnum(quint32 gameId, const char* name, const char* introClip, const QString& titleId,
                   const QString& introTextId)
    : gameId(gameId),
      introClip(QString::fromLatin1(introClip)),
      titleId(titleId),
      introTextId(introTextId),
      _name(QString::fromLatin1(name)) {}

const GameEnum GameEnum::CATCH_THE_MAKI{1, "Catch the Maki", "mcCatchTheMakiIntro",
                                        Index::GAME_ITEM_CATCH_THE_MAKI_TITLE,
                                        Index::TEXT_GAMEINTRO_CATCH_THE_MAKI};
const GameEnum GameEnum::SUPER_PONG{3, "Super Pong", "mcSuperPongIntro",
                                    Index::GAME_ITEM_SUPER_PONG_TITLE,
                                    Index::TEXT_GAMEINTRO_SUPER_PONG};
const GameEnum GameEnum::CUBE{4, "Cube", "mcCubeIntro", Index::GAME_ITEM_CUBE_TITLE,
                              Index::TEXT_GAMEINTRO_CUBE};
const GameEnum GameEnum::CRACK_THE_NUT{5, "Crack the Nut", "mcCrackTheNutIntro",
                                       Index::GAME_ITEM_CRACK_THE_NUT_TITLE,
                                       Index::TEXT_GAMEINTRO_CRACK_THE_NUT};
const GameEnum GameEnum::TIC_TAC_TOE{6, "Tic Tac Toe", "mcTicTacToeIntro",
                                     Index::GAME_ITEM_TICTACTOE_TITLE,
                                     Index::TEXT_GAMEINTRO_TICTACTOE};
// The empty title id makes hasGame() false, yet IntroImageProxy can still show this row's intro.
const GameEnum GameEnum::SUSHI_TETRIS{7, "Tetris", "mcTetrisIntro", QString(),
                                      Index::TEXT_GAMEINTRO_TETRIS};
const GameEnum GameEnum::SUSHI_MEMORY{8, "Memory", "mcMemoryIntro", QString(),
                                      Index::TEXT_GAMEINTRO_MEMORY};

// A new row has to be entered here as well, or byId() will not find it.
const std::vector<const GameEnum*>& GameEnum::values() {
    static const std::vector<const GameEnum*> rows{&CATCH_THE_MAKI, &SUPER_PONG,  &CUBE,
                                                   &CRACK_THE_NUT,  &TIC_TAC_TOE, &SUSHI_TETRIS,
                                                   &SUSHI_MEMORY};
    return rows;
}

// byId(6) gives TIC_TAC_TOE, while byId(2) runs through the whole list and gives null, which the
// caller has to handle.
const GameEnum* GameEnum::byId(quint32 id) {
    for (const GameEnum* row : values())
        if (row->gameId == id) return row;
    return nullptr;
}

}  // namespace games

#pragma once

#include "games/Game.h"
#include "platform/runtime/Context.h"

namespace games {

class GameEnum;

// The tile texts of the games list in the current language.
class GameModel : public platform::Single<GameModel> {
public:
    static constexpr const char* kSingletonError = "Singleton... use getInstance()";

    // A new record with the row's tile title and intro text; an empty one for
    // a row without a game.
    Game getData(const GameEnum& row) const;
};

}  // namespace games

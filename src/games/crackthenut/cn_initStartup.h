#pragma once

#include "games/gamelib/GameAdapter.h"

namespace games {

// Crack the nut behind the game contract. Its game shows no label of the
// text tables, so a language change leaves it as it is.
class cn_initStartup : public GameAdapter {
public:
    explicit cn_initStartup(const GameLabels& labels);
};

}  // namespace games

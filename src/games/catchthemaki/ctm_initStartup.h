#pragma once

#include "games/gamelib/GameAdapter.h"

namespace games {

class ctm_gameset;

// Catch the maki behind the game contract. Its game only ever ends "lost";
// the score and lives labels go to the game set when built and on each
// language change.
class ctm_initStartup : public GameAdapter {
public:
    explicit ctm_initStartup(const GameLabels& labels);
    void localize() override;
};

}  // namespace games

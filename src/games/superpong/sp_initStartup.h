#pragma once

#include "games/gamelib/GameAdapter.h"

namespace games {

// Super pong behind the game contract. The labels it is built with stay with
// the adapter; only a language change hands the score and lives labels on.
class sp_initStartup : public GameAdapter {
public:
    explicit sp_initStartup(const GameLabels& labels);
    void localize() override;
    const GameLabels& labels() const { return _labels; }

private:
    GameLabels _labels;
};

}  // namespace games

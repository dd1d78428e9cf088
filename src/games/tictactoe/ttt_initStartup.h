#pragma once

#include "games/gamelib/GameAdapter.h"

namespace games {

class ttt_gameset;

// Tic-tac-toe behind the game contract. Its game set reads its own labels
// from the text tables.
class ttt_initStartup : public GameAdapter {
public:
    ttt_initStartup();
    void localize() override;

private:
    explicit ttt_initStartup(std::shared_ptr<ttt_gameset> gameset);

    std::shared_ptr<ttt_gameset> _ttt;
};

}  // namespace games

/*
 * Hands one ttt_gameset to the adapter and keeps a typed pointer to it, so that both construction
 * and localize() refresh its labels directly.
 */
#include "games/tictactoe/ttt_initStartup.h"

#include "games/tictactoe/ttt_gameset.h"

namespace games {

ttt_initStartup::ttt_initStartup() : ttt_initStartup(std::make_shared<ttt_gameset>()) {}

ttt_initStartup::ttt_initStartup(std::shared_ptr<ttt_gameset> gameset)
    : GameAdapter(gameset, {GameSet::WON, GameSet::LOST}), _ttt(std::move(gameset)) {
    _ttt->localize();
}

void ttt_initStartup::localize() {
    _ttt->localize();
}

}  // namespace games

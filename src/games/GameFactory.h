#pragma once

#include "platform/runtime/Context.h"

#include <memory>

namespace games {

class GameEnum;
class IGame;

// Builds the game of a row of the game table, with the labels of its row in
// the current language, and remembers the row so that the games list can
// build the same game again.
class GameFactory : public platform::Single<GameFactory> {
public:
    static constexpr const char* kSingletonError = "Singleton... use getInstance()";

    static GameFactory& getInstance() { return instance(); }

    // Throws std::logic_error for a row without a game.
    std::shared_ptr<IGame> create(const GameEnum& row);
    // The row of the last create(); null before the first.
    const GameEnum* lastGame() const { return _lastGame; }

private:
    const GameEnum* _lastGame = nullptr;
};

}  // namespace games

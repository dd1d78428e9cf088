#pragma once

#include "games/gamelib/IGame.h"
#include "games/gamelib/IOldGame.h"

namespace games {

// What every adapter has alike: the game id the factory sets, a session of
// 0, and stop() and setBackground() that do nothing.
class GameBase : public IGame, public IOldGame {
public:
    quint32 session() const override { return 0; }
    quint32 gameId() const override { return _gameId; }
    void setGameId(quint32 id) override { _gameId = id; }
    void stop() override {}
    void setBackground(std::shared_ptr<platform::DisplayObject>) override {}
    void localize() override {}

private:
    quint32 _gameId = 0;
};

}  // namespace games

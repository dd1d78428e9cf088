#pragma once

#include "games/gamelib/GameBase.h"
#include "games/gamelib/GameLabels.h"
#include "platform/display/Sprite.h"

namespace games {

class cu_gameset;

// The cube puzzle behind the game contract. Each game is played on a new
// board inside one container, which is the view; the board's end becomes a
// GameEvent WON that bubbles from the board through the container to the
// page, which keeps the board on screen beneath its panels.
class cu_initStartup : public GameBase {
public:
    explicit cu_initStartup(const GameLabels& labels);

    quint32 score() const override;
    void start() override;
    // Ends the previous board, if any, and lays a new one in the container.
    void reset() override;
    // The save button's caption in the current language, for this board and
    // the next.
    void localize() override;
    void destroy() override;

    std::shared_ptr<platform::DisplayObject> view() const override { return _container; }
    const std::shared_ptr<cu_gameset>& board() const { return _board; }

private:
    // Stops the board's game and listening; the board stays where it is.
    void endBoard();
    void onEnd();

    GameLabels _labels;
    std::shared_ptr<platform::Sprite> _container;
    std::shared_ptr<cu_gameset> _board;
    platform::Scope _endScope;  // last
};

}  // namespace games

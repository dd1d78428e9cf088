#pragma once

#include "games/gamelib/GameLabels.h"
#include "platform/library/Library.h"

#include <QString>

namespace games {

// One game's rules and drawing: a drawn clip with the code of its game,
// driven by its adapter. It ends a game by dispatching the plain "won" or
// "lost" on itself (never bubbling); the adapter turns that into the page's
// GameEvent. reset() and start() begin the next game on the same object.
class GameSet : public platform::library::SymbolClip {
public:
    static inline const QString WON = QStringLiteral("won");
    static inline const QString LOST = QStringLiteral("lost");

    explicit GameSet(const QString& symbol) : SymbolClip(symbol) {}

    // Never negative.
    virtual int score() const = 0;
    virtual void reset() = 0;
    virtual void start() = 0;
    // The labels of the game's row (tic-tac-toe reads its own texts instead).
    virtual void localize(const GameLabels& labels) { static_cast<void>(labels); }
    // Stops every timer, delayed call, tween and frame handler the game runs;
    // no end event follows.
    virtual void destroy() = 0;

protected:
    void dispatchEnd(const QString& type) { dispatchEvent(type, false); }
};

}  // namespace games

#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

#include <QtGlobal>

#include <memory>

namespace games {

// What the game page knows of a game, whichever it is. The page reads gameId
// for the intro, calls reset() and start() for each game played, reads score
// after the game's GameEvent, localize() on a language change and destroy()
// when it goes. A game sends its GameEvent on itself or, for a game whose view
// stays, from inside its view.
class IGame : public platform::EventDispatcher {
public:
    ~IGame() override = default;

    virtual quint32 score() const = 0;
    // 0 in every game; nothing reads it.
    virtual quint32 session() const = 0;
    virtual quint32 gameId() const = 0;
    virtual void setGameId(quint32 id) = 0;

    virtual void start() = 0;
    // Does nothing in every game; nothing calls it.
    virtual void stop() = 0;
    // The start state: score 0, first round or level, all lives. A page plays
    // the same game again after reset(), so it undoes everything a game changed.
    virtual void reset() = 0;
    // Does nothing in every game; nothing calls it.
    virtual void setBackground(std::shared_ptr<platform::DisplayObject> clip) = 0;
    virtual void localize() = 0;
    // Ends the game for good, in any state: nothing it started runs on and no
    // GameEvent follows.
    virtual void destroy() = 0;
};

}  // namespace games

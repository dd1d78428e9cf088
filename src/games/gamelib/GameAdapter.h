#pragma once

#include "games/gamelib/GameBase.h"
#include "games/gamelib/GameSet.h"

#include <QStringList>

#include <memory>

namespace games {

// The adapter of a game whose game set is built once: it forwards the page's
// calls to its game set, listens for the end events of its row from start()
// on and answers the first of them with one GameEvent LOST on itself, so each
// game played reports exactly once.
class GameAdapter : public GameBase {
public:
    quint32 score() const override;
    void start() override;
    void reset() override;
    void destroy() override;

    std::shared_ptr<platform::DisplayObject> view() const override { return _gameset; }
    const std::shared_ptr<GameSet>& gameset() const { return _gameset; }

protected:
    GameAdapter(std::shared_ptr<GameSet> gameset, QStringList endEvents);

    std::shared_ptr<GameSet> _gameset;

private:
    void onEnd();

    QStringList _endEvents;
    platform::Scope _endScope;  // last
};

}  // namespace games

/*
 * Passes the page's calls to one lasting game set and turns its first end event after each start()
 * into LOST.
 */
#include "games/gamelib/GameAdapter.h"

#include "games/gamelib/GameEvent.h"

#include <algorithm>

namespace games {

GameAdapter::GameAdapter(std::shared_ptr<GameSet> gameset, QStringList endEvents)
    : _gameset(std::move(gameset)), _endEvents(std::move(endEvents)) {}

quint32 GameAdapter::score() const {
    return quint32(std::max(0, _gameset->score()));
}

void GameAdapter::start() {
    // Old listeners go first, so starting again without an end in between does not make one end
    // event count twice.
    _endScope.clear();
    for (const QString& type : _endEvents)
        _gameset->addEventListener(_endScope, type, [this](platform::Event&) { onEnd(); });
    _gameset->start();
}

void GameAdapter::reset() {
    _gameset->reset();
}

void GameAdapter::destroy() {
    _endScope.clear();
    _gameset->destroy();
}

void GameAdapter::onEnd() {
    _endScope.clear();
    dispatchEvent(GameEvent(GameEvent::LOST));
}

}  // namespace games

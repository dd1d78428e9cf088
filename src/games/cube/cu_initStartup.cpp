/*
 * Gives each game a fresh board: reset() replaces it, start() runs it, and its first end event
 * goes on to the page as a GameEvent. Without a board, start() does nothing and the score is 0.
 */
#include "games/cube/cu_initStartup.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/cube/cu_gameset.h"
#include "games/gamelib/GameEvent.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace core;

namespace games {

cu_initStartup::cu_initStartup(const GameLabels& labels)
    : _labels(labels), _container(std::make_shared<platform::Sprite>()) {
    _container->setName(u"cu_container"_s);
}

quint32 cu_initStartup::score() const {
    return _board ? quint32(std::max(0, _board->score())) : 0;
}

void cu_initStartup::reset() {
    // The old board is stopped and no longer listened to before it leaves the container, so it
    // cannot report an end into the new game.
    endBoard();
    if (_board) _container->removeChild(_board.get());
    _board = std::make_shared<cu_gameset>();
    _board->localize(_labels);
    _container->addChild(_board);
    _board->reset();
    for (const QString& type : {GameSet::WON, GameSet::LOST})
        _board->addEventListener(_endScope, type, [this](platform::Event&) { onEnd(); });
}

void cu_initStartup::localize() {
    _labels.btnScore = L::i18n(Index::BTN_SAVE_HIGHSCORE);
    if (_board) _board->localize(_labels);
}

void cu_initStartup::start() {
    if (_board) _board->start();
}

void cu_initStartup::destroy() {
    endBoard();
}

void cu_initStartup::endBoard() {
    _endScope.clear();
    if (_board) _board->destroy();
}

void cu_initStartup::onEnd() {
    // Listening ends before the event goes out, so one board reports once; "won" and "lost" both
    // become WON.
    _endScope.clear();
    // Held: the page may drop the game while the event travels.
    auto board = _board;
    board->dispatchEvent(GameEvent(GameEvent::WON));
}

}  // namespace games

/*
 * Runs a round from the reports of its pieces: the spawn timer adds makis to the board, and each
 * maki sends an event when it is caught or missed. When a level's spawn count runs out the next
 * level starts, and after the last one the game ends. A catch adds points and a popup, a miss
 * costs a life. Once _over is set, catches and misses are ignored; reset() alone lifts it, so a
 * replay needs reset() before start().
 */
#include "games/catchthemaki/ctm_gameset.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/catchthemaki/ctm_maki.h"
#include "games/catchthemaki/ctm_punkte_mc.h"
#include "games/gamelib/kalkulationen.h"
#include "platform/display/DisplayEvents.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace games {

ctm_gameset::ctm_gameset() : GameSet(u"ctm_gameset"_s) {
    setName(u"ctm_gameset"_s);
    // Every tap lands on the game itself, wherever it falls.
    setMouseChildren(false);
    _scoreLabel = child<TextField>(u"score_txt"_s);
    _lifeLabel = child<TextField>(u"leben_txt"_s);
    _scoreText = child<TextField>(u"punkte_txt"_s);
    _levelText = child<TextField>(u"level_txt"_s);
    // The clip names count from 1 and the array from 0: _lifeSymbols[0] is ctm_lifesymbol1_mc.
    for (int i = 0; i < LIVES; ++i) _lifeSymbols[i] = child(u"ctm_lifesymbol%1_mc"_s.arg(i + 1));
    _scoreLabel->setText(L::i18n(Index::LABEL_GAME_SCORE));
    _lifeLabel->setText(L::i18n(Index::LABEL_GAME_LIFE));

    _schale = library::Library::instance().createClip(u"ctm_schale_mc"_s);
    _schale->setName(u"ctm_schale_mc"_s);
    _schale->setPosition(SCHALE_X, SCHALE_Y);
    addChild(_schale);

    // The tap is turned from stage into this clip's own coordinates, the ones the bowl's x is set
    // in. Only x changes, so the bowl stays at SCHALE_Y, the height the catch depends on.
    addEventListener(_scope, MouseEvent::CLICK, [this](Event& e) {
        _schale->setX(globalToLocal(static_cast<MouseEvent&>(e).stagePoint()).x());
    });
    _spawnTimer.addEventListener(_scope, Timer::TIMER, [this](Event&) { spawn(); });
    _spawnTimer.addEventListener(_scope, Timer::TIMER_COMPLETE,
                                 [this](Event&) { onLevelSpawned(); });
}

// Caught makis are in the list too: a catch leaves its entry in _makis, and only a miss or
// clearBoard() takes one out.
std::vector<std::shared_ptr<ctm_maki>> ctm_gameset::makis() const {
    std::vector<std::shared_ptr<ctm_maki>> out;
    for (const Falling& f : _makis) out.push_back(f.maki);
    return out;
}

std::vector<std::shared_ptr<ctm_punkte_mc>> ctm_gameset::popups() const {
    std::vector<std::shared_ptr<ctm_punkte_mc>> out;
    for (const Popup& p : _popups) out.push_back(p.clip);
    return out;
}

void ctm_gameset::reset() {
    // The timer and the old pieces go first, so nothing from the last round can touch the fresh
    // score and lives. The round then waits for start().
    _spawnTimer.reset();
    clearBoard();
    _level = 1;
    _lives = LIVES;
    _score = 0;
    _over = false;
    showScore();
    _levelText->setText(QString::number(_level));
    for (const auto& symbol : _lifeSymbols) symbol->setVisible(true);
    _schale->setPosition(SCHALE_X, SCHALE_Y);
}

void ctm_gameset::start() {
    startLevel();
}

void ctm_gameset::localize(const GameLabels& labels) {
    if (labels.score) _scoreLabel->setText(*labels.score);
    if (labels.life) _lifeLabel->setText(*labels.life);
}

void ctm_gameset::destroy() {
    // Set before the pieces stop, so a late event changes nothing and end() no longer reports
    // LOST.
    _over = true;
    stopPieces();
}

void ctm_gameset::startLevel() {
    // Levels count from 1 and the table from 0: level 2 reads LEVELS[1], 30 makis at 800 ms.
    const Level& level = LEVELS[_level - 1];
    _spawnTimer.reset();
    _spawnTimer.setDelay(level.interval);
    _spawnTimer.setRepeatCount(level.makis);
    _spawnTimer.start();
}

void ctm_gameset::spawn() {
    // After the third miss no new maki appears, but the timer runs on. The game then ends at a
    // fourth miss among the makis still falling, or when the last level's count runs out.
    if (_lives < 1) return;
    const int kind = int(kalkulationen::generateRandom(double(POINTS.size())));
    auto maki = std::make_shared<ctm_maki>(KIND_CLIPS[kind]);
    maki->setSchale(_schale);
    // The kind picks clip, points and speed together, so KIND_CLIPS and POINTS must keep the same
    // order. A gold maki in level 2 falls 12 + 3 = 15 pixels per tick and is worth 500.
    const int fall = LEVELS[_level - 1].fall + (kind == GOLD_KIND ? GOLD_EXTRA_FALL : 0);
    maki->setMovements(fall, POINTS[kind]);
    addChild(maki);
    Falling f{maki, {}, {}};
    // The listeners hold a raw pointer: a shared one would make the maki own itself through its
    // own listener and never be freed.
    f.caught = maki->addEventListener(_pieceScope, ctm_maki::SHOW_POINTS,
                                      [this, raw = maki.get()](Event&) { onCatch(raw); });
    f.missed = maki->addEventListener(_pieceScope, ctm_maki::KILL_MAKI,
                                      [this, raw = maki.get()](Event&) { onMiss(raw); });
    _makis.push_back(std::move(f));
}

// The next level starts while makis of the last one may still be falling; those keep the speed
// they were given. After level 3 the game ends at once and halts whatever is in the air.
void ctm_gameset::onLevelSpawned() {
    if (_level < int(LEVELS.size())) {
        ++_level;
        _levelText->setText(QString::number(_level));
        startLevel();
        return;
    }
    end();
}

std::vector<ctm_gameset::Falling>::iterator ctm_gameset::find(const ctm_maki* maki) {
    return std::find_if(_makis.begin(), _makis.end(),
                        [maki](const Falling& f) { return f.maki.get() == maki; });
}

void ctm_gameset::onCatch(ctm_maki* maki) {
    auto it = find(maki);
    if (_over || it == _makis.end()) return;
    // A caught maki can no longer cost a life. Its entry stays in _makis, as it goes on sinking
    // and following the bowl.
    it->missed.remove();
    auto popup = std::make_shared<ctm_punkte_mc>();
    popup->setPoints(maki->getMakiType());
    popup->setPosition(maki->x() + POPUP_DX, maki->y());
    addChild(popup);
    _popups.push_back(
        {popup, popup->addEventListener(_pieceScope, ctm_punkte_mc::END_FADE,
                                        [this, raw = popup.get()](Event&) { removePopup(raw); })});
    _score += maki->getMakiType();
    showScore();
}

void ctm_gameset::onMiss(ctm_maki* maki) {
    auto it = find(maki);
    if (_over || it == _makis.end()) return;
    // The entry is moved out before the erase, which makes the iterator invalid. The local copy
    // keeps the maki alive until it is halted and off the display list.
    Falling gone = std::move(*it);
    _makis.erase(it);
    gone.caught.remove();
    gone.missed.remove();
    gone.maki->halt();
    removeChild(gone.maki);
    // With 3 lives the first miss hides _lifeSymbols[2] and leaves 2. The third leaves 0, and the
    // fourth finds none to take and ends the game.
    if (_lives > 0) {
        _lifeSymbols[_lives - 1]->setVisible(false);
        --_lives;
        return;
    }
    end();
}

void ctm_gameset::removePopup(ctm_punkte_mc* popup) {
    auto it = std::find_if(_popups.begin(), _popups.end(),
                           [popup](const Popup& p) { return p.clip.get() == popup; });
    if (it == _popups.end()) return;
    Popup gone = std::move(*it);
    _popups.erase(it);
    gone.ended.remove();
    removeChild(gone.clip);
}

void ctm_gameset::end() {
    // The end can come from the last level or from a miss; this check lets LOST go out once per
    // round.
    if (_over) return;
    _over = true;
    stopPieces();
    dispatchEnd(LOST);
}

void ctm_gameset::stopPieces() {
    _spawnTimer.stop();
    for (const Falling& f : _makis) f.maki->halt();
    for (const Popup& p : _popups) p.clip->stop();
}

void ctm_gameset::clearBoard() {
    stopPieces();
    // The listeners go before the clips, so no event can reach onMiss() or removePopup() and
    // change the lists while the loops below walk them.
    _pieceScope.clear();
    for (const Falling& f : _makis) removeChild(f.maki);
    _makis.clear();
    for (const Popup& p : _popups) removeChild(p.clip);
    _popups.clear();
}

void ctm_gameset::showScore() {
    _scoreText->setText(QString::number(_score));
}

}  // namespace games

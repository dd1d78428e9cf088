/*
 * Plays rounds of noughts and crosses between the guest's X and the computer's O. A chosen tile
 * fires an event into turnStep(), which looks for a line, records the move and on even turns
 * starts the computer's timer; that timer ends in computerMove(), whose tile comes back the same
 * way. endRound() freezes the board and starts a second timer, and applyResult() then scores and
 * opens the next round or ends the game. Tiles are numbered 1 to 9 while their slots run from 0.
 */
#include "games/tictactoe/ttt_gameset.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/gamelib/kalkulationen.h"
#include "games/tictactoe/ttt_tileManager.h"
#include "platform/display/TextField.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace games {

// Tile n stands at index n - 1, row by row; the rows lean, so the places are listed rather than
// computed.
const std::array<QPointF, 9> ttt_gameset::TILE_POSITIONS{{{368, 300},
                                                          {563, 298},
                                                          {761, 292},
                                                          {388, 470},
                                                          {585, 460},
                                                          {785, 443},
                                                          {411, 632},
                                                          {608, 617},
                                                          {807, 598}}};

// Three rows, three columns and two diagonals, in tile numbers.
const std::array<std::array<int, 3>, 8> ttt_gameset::LINES{
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};

namespace {
bool contains(const std::vector<int>& tiles, int n) {
    return std::find(tiles.begin(), tiles.end(), n) != tiles.end();
}

// Whether `tiles` with `extra` hold a whole line.
bool completesLine(const std::vector<int>& tiles, int extra) {
    for (const auto& line : ttt_gameset::LINES) {
        bool whole = true;
        for (int n : line) whole = whole && (n == extra || contains(tiles, n));
        if (whole) return true;
    }
    return false;
}
}  // namespace

ttt_gameset::ttt_gameset() : GameSet(u"ttt_gameset"_s) {
    setName(u"ttt_gameset"_s);
    _board = child<Sprite>(u"mcTiles"_s);
    _computerTimer.addEventListener(_scope, Timer::TIMER_COMPLETE,
                                    [this](Event&) { computerMove(); });
    _roundEndTimer.addEventListener(_scope, Timer::TIMER_COMPLETE,
                                    [this](Event&) { applyResult(); });
    localize();
}

std::shared_ptr<ttt_tileManager> ttt_gameset::tile(int n) const {
    return n >= 1 && n <= 9 ? _tiles[n - 1] : nullptr;
}

void ttt_gameset::localize() {
    child<TextField>(u"score_txt"_s)->setText(L::i18n(Index::LABEL_GAME_SCORE));
    child<TextField>(u"round_txt"_s)->setText(L::i18n(Index::LABEL_GAME_ROUND));
    child<TextField>(u"leben_txt"_s)->setText(L::i18n(Index::LABEL_GAME_LIFE));
}

void ttt_gameset::reset() {
    stopTimers();
    clearBoard();
    _round = 1;
    _lives = LIVES;
    _score = 0;
    for (int i = 1; i <= LIVES; ++i) child(u"lifesymbol%1_mc"_s.arg(i))->setVisible(true);
    showScore();
}

// Goes on with the round, score and lives as they stand; reset() is what returns them to the
// beginning.
void ttt_gameset::start() {
    startRound();
}

void ttt_gameset::destroy() {
    stopTimers();
    setFreeInput(false);
    for (const auto& t : _tiles)
        if (t) t->dispose();
}

void ttt_gameset::stopTimers() {
    _computerTimer.reset();
    _roundEndTimer.reset();
}

void ttt_gameset::showScore() {
    child<TextField>(u"punkte_txt"_s)->setText(QString::number(_score));
}

void ttt_gameset::clearBoard() {
    // Listeners go first, so no tile reports into turnStep() while the board is taken apart.
    _tileScope.clear();
    for (auto& t : _tiles) {
        if (!t) continue;
        t->dispose();
        _board->removeChild(t.get());
        t.reset();
    }
}

void ttt_gameset::startRound() {
    // Nine tiles plus the opening turnStep(nullptr): the ninth move brings this to 0 and, without
    // a line, a draw.
    _movesLeft = 10;
    _winner = Winner::Draw;
    _turn = 0;
    _roundOver = false;
    _guest.clear();
    _computer.clear();
    showScore();
    child<TextField>(u"roundinfo_txt"_s)
        ->setText(QString::number(_round) + u" / "_s + QString::number(TOTAL_GAMES));
    clearBoard();
    _free.clear();
    for (int n = 1; n <= 9; ++n) {
        auto t = std::make_shared<ttt_tileManager>(n, [this] { return _turn; });
        t->setPosition(TILE_POSITIONS[n - 1].x(), TILE_POSITIONS[n - 1].y());
        _board->addChild(t);
        // The listener holds a raw pointer, since a shared one would make the tile own itself.
        t->addEventListener(_tileScope, ttt_tileManager::TILE_ACTIVE,
                            [this, raw = t.get()](Event&) { turnStep(raw); });
        _tiles[n - 1] = t;
        _free.push_back(n);
    }
    // Runs once all nine slots are filled, as completeLine() reads them without a null check. It
    // makes the turn 1, the guest's.
    turnStep(nullptr);
}

const std::array<int, 3>* ttt_gameset::completeLine() const {
    for (const auto& line : LINES) {
        const QString& first = _tiles[line[0] - 1]->isSet();
        // Three empty tiles match one another too, so an empty first tile rules the line out.
        if (first == ttt_tileManager::NOT_SET) continue;
        if (_tiles[line[1] - 1]->isSet() == first && _tiles[line[2] - 1]->isSet() == first)
            return &line;
    }
    return nullptr;
}

void ttt_gameset::turnStep(ttt_tileManager* taken) {
    // Checked before the count, so a line made by the ninth tile wins instead of ending in a draw.
    if (const auto* line = completeLine()) {
        endRound(line);
        return;
    }
    if (taken) {
        (taken->isSet() == ttt_tileManager::X ? _guest : _computer).push_back(taken->number());
        _free.erase(std::remove(_free.begin(), _free.end(), taken->number()), _free.end());
    }
    if (--_movesLeft > 0) {
        ++_turn;
        if (_turn % 2 == 0) {
            setFreeInput(false);
            _computerTimer.reset();
            _computerTimer.start();
        }
    } else {
        endRound(nullptr);
    }
}

// Takes a winning tile first, then one that blocks the guest, else a random one. With five free
// and a pick of 0.5 the index is 2; the minimum keeps a pick of 1 on the last tile. free must not
// be empty, or size() - 1 wraps around.
int ttt_gameset::choose(const std::vector<int>& computer, const std::vector<int>& guest,
                        const std::vector<int>& free, double randomPick) {
    for (int n : free)
        if (completesLine(computer, n)) return n;
    for (int n : free)
        if (completesLine(guest, n)) return n;
    return free[std::min(free.size() - 1, std::size_t(randomPick * double(free.size())))];
}

void ttt_gameset::computerMove() {
    if (_free.empty() || _roundOver) return;
    const double pick = _random ? _random() : kalkulationen::generateRandom(1);
    const int n = choose(_computer, _guest, _free, pick);
    auto t = _tiles[n - 1];
    t->showGraphic();
    t->chooseGraphic();
    // The computer's own tile may have ended the round; input then stays off.
    if (!_roundOver) setFreeInput(true);
}

void ttt_gameset::setFreeInput(bool on) {
    for (int n : _free)
        if (_tiles[n - 1]) _tiles[n - 1]->setInput(on);
}

void ttt_gameset::endRound(const std::array<int, 3>* line) {
    if (_roundOver) return;
    _roundOver = true;
    _computerTimer.reset();
    for (const auto& t : _tiles) t->setInput(false);
    if (line) {
        // One tile of the line is enough to tell the winner, as all three carry the same mark.
        _winner = _tiles[(*line)[0] - 1]->isSet() == ttt_tileManager::O ? Winner::Computer
                                                                        : Winner::Guest;
        for (int n : *line) _tiles[n - 1]->showEnd();
    } else {
        _winner = Winner::Draw;
    }
    _roundEndTimer.reset();
    _roundEndTimer.start();
}

void ttt_gameset::applyResult() {
    switch (_winner) {
        case Winner::Guest:
            _score += WIN_POINTS;
            break;
        case Winner::Draw:
            _score += DRAW_POINTS;
            break;
        case Winner::Computer:
            // With two lives left symbol 2 disappears and one life remains. A loss with none left
            // ends the game, so the guest can lose LIVES rounds and still go on.
            if (_lives > 0) {
                child(u"lifesymbol%1_mc"_s.arg(_lives))->setVisible(false);
                --_lives;
            } else {
                showScore();
                dispatchEnd(LOST);
                return;
            }
            break;
    }
    showScore();
    // The last round ends with WON whatever its result, unless the loss above ended the game
    // first.
    if (_round >= TOTAL_GAMES) {
        dispatchEnd(WON);
        return;
    }
    clearBoard();
    ++_round;
    startRound();
}

void ttt_gameset::onRemovedFromStage() {
    for (const auto& t : _tiles)
        if (t) t->setInput(false);
}

}  // namespace games

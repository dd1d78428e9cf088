#pragma once

#include "games/gamelib/GameSet.h"
#include "platform/events/Timer.h"

#include <QPointF>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace games {

class ttt_tileManager;

// Tic-tac-toe against the computer over ten rounds with three lives. The
// guest plays X and moves first; the computer answers after 500 ms, winning
// where it can, blocking where it must, else at random. A won round earns
// 500, a draw 100; a lost round costs a life, and one lost with no life left
// ends the game. Each round ends 1500 ms after its last move.
class ttt_gameset : public GameSet {
public:
    static constexpr int TOTAL_GAMES = 10;
    static constexpr int LIVES = 3;
    static constexpr int WIN_POINTS = 500;
    static constexpr int DRAW_POINTS = 100;
    static constexpr platform::Millis COMPUTER_DELAY{500};
    static constexpr platform::Millis ROUND_END_DELAY{1500};
    // Tile n (1 to 9, row by row) stands at TILE_POSITIONS[n - 1].
    static const std::array<QPointF, 9> TILE_POSITIONS;
    // The lines in the order they are tested.
    static const std::array<std::array<int, 3>, 8> LINES;

    enum class Winner { Draw, Computer, Guest };

    ttt_gameset();
    QString typeName() const override { return QStringLiteral("ttt_gameset"); }

    int score() const override { return _score; }
    void reset() override;
    void start() override;
    // Relabels itself from the text tables; the labels of the contract are not used.
    void localize();
    void localize(const GameLabels&) override { localize(); }
    void destroy() override;

    unsigned turn() const { return _turn; }
    int round() const { return _round; }
    int lives() const { return _lives; }
    // The winner of the round that is ending, or of the last one.
    Winner winner() const { return _winner; }
    // Tile n (1 to 9) of the board; null between rounds.
    std::shared_ptr<ttt_tileManager> tile(int n) const;
    const std::vector<int>& freeTiles() const { return _free; }
    bool computerThinking() const { return _computerTimer.running(); }
    bool roundEnding() const { return _roundEndTimer.running(); }

    // The computer's choice among the free tiles: a win, else a block, else
    // `randomPick` (a share in [0, 1) of the free list).
    static int choose(const std::vector<int>& computer, const std::vector<int>& guest,
                      const std::vector<int>& free, double randomPick);
    // Where the computer's random pick comes from: the run's generator unless set.
    void setRandom(std::function<double()> source) { _random = std::move(source); }

protected:
    void onRemovedFromStage() override;

private:
    void startRound();
    void clearBoard();
    void turnStep(ttt_tileManager* taken);
    void computerMove();
    void endRound(const std::array<int, 3>* line);
    void applyResult();
    void setFreeInput(bool on);
    void stopTimers();
    void showScore();
    // The first line whose three tiles carry the same mark; null when none.
    const std::array<int, 3>* completeLine() const;

    int _round = 1;
    int _lives = LIVES;
    int _score = 0;
    unsigned _turn = 0;
    int _movesLeft = 10;
    Winner _winner = Winner::Draw;
    bool _roundOver = false;
    std::vector<int> _guest, _computer, _free;
    std::array<std::shared_ptr<ttt_tileManager>, 9> _tiles;
    std::shared_ptr<platform::Sprite> _board;
    std::function<double()> _random;
    platform::Timer _computerTimer{COMPUTER_DELAY, 1};
    platform::Timer _roundEndTimer{ROUND_END_DELAY, 1};
    // The board's tiles; cleared with the board.
    platform::Scope _tileScope;
    platform::Scope _scope;  // last
};

}  // namespace games

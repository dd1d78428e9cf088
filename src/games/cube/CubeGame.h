#pragma once

#include "games/cube/CubeBoard.h"
#include "games/cube/CubeLevelReader.h"

#include <optional>

namespace games {

// One game of the cube puzzle without its drawing: which levels are solved and
// open, the level in play and its board, the move count and the score. The game
// set drives it and draws what it answers.
class CubeGame {
public:
    static constexpr int MOVE_POINTS = 20;
    static constexpr int LEVEL_POINTS = 500;

    // No level solved, score 0, level index 0.
    void reset();
    // Takes the levels of a game, none solved yet.
    void load(QList<CubeRows> levels);

    int totalLevel() const { return _totalLevel; }
    int score() const { return _score; }
    int usedSteps() const { return _usedSteps; }
    int selectedLevel() const { return _selectedLevel; }
    bool isSolved(int index) const;
    // Whether the level select lets the guest start the level: level 1 until it
    // is solved, every later one once the level before it is solved.
    bool isOpen(int index) const;

    // Back to the level select: no level in play, move count and index 0.
    void showLevelSelect();
    // Starts an open level; false (and nothing changes) for any other.
    bool startLevel(int index);
    // From the start of a level until the cube enters the target.
    bool inPlay() const { return _board.has_value() && _inPlay; }
    // The board of the level in play or just finished.
    const CubeBoard* board() const { return _board ? &*_board : nullptr; }

    // A move of the cube while a level is in play: an accepted one counts and
    // earns its points, the finishing one also solves the level; a refused one
    // changes nothing.
    CubeBoard::Move move(CubeDirection direction);
    // Takes back the attempt's points and 500 more (never below 0) and starts the
    // level again from its own rows; false when no level is in play.
    bool restart();

private:
    QList<CubeRows> _dataArray;
    QList<int> _scoreArray;
    int _totalLevel = 0;
    int _selectedLevel = 0;
    int _score = 0;
    int _usedSteps = 0;
    bool _inPlay = false;
    std::optional<CubeBoard> _board;
};

}  // namespace games

#include "games/cube/CubeGame.h"

namespace games {

void CubeGame::reset() {
    _scoreArray.fill(0);
    _score = 0;
    _usedSteps = 0;
    _selectedLevel = 0;
    _inPlay = false;
    _board.reset();
}

void CubeGame::load(QList<CubeRows> levels) {
    _dataArray = std::move(levels);
    _totalLevel = int(_dataArray.size());
    _scoreArray = QList<int>(_totalLevel, 0);
}

bool CubeGame::isSolved(int index) const {
    return index >= 0 && index < _scoreArray.size() && _scoreArray[index] == 1;
}

bool CubeGame::isOpen(int index) const {
    if (index < 0 || index >= _totalLevel) return false;
    return index == 0 ? !isSolved(0) : isSolved(index - 1);
}

void CubeGame::showLevelSelect() {
    _usedSteps = 0;
    _selectedLevel = 0;
    _inPlay = false;
}

bool CubeGame::startLevel(int index) {
    if (!isOpen(index)) return false;
    _selectedLevel = index;
    _usedSteps = 0;
    _board.emplace(_dataArray[index]);
    _inPlay = true;
    return true;
}

CubeBoard::Move CubeGame::move(CubeDirection direction) {
    if (!inPlay()) return {};
    const CubeBoard::Move m = _board->move(direction);
    if (!m.accepted()) return m;
    if (m.outcome == CubeBoard::Move::Finished) {
        _inPlay = false;
        _scoreArray[_selectedLevel] = 1;
        _score += LEVEL_POINTS;
    }
    ++_usedSteps;
    _score += MOVE_POINTS;
    return m;
}

bool CubeGame::restart() {
    if (!inPlay()) return false;
    _score = qMax(0, _score - MOVE_POINTS * _usedSteps - LEVEL_POINTS);
    _usedSteps = 0;
    _board->restart();
    return true;
}

}  // namespace games

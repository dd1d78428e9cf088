#include "games/cube/CubeGame.h"

void CubeGame::reset() {
    _scoreArray.fill(0);
    _score = 0;
    _usedSteps = 0;
    _selectedLevel = 0;
    inPlay_ = false;
    board_.reset();
}

void CubeGame::load(QList<CubeRows> levels) {
    _dataArray = std::move(levels);
    totalLevel_ = int(_dataArray.size());
    _scoreArray = QList<int>(totalLevel_, 0);
}

bool CubeGame::isSolved(int index) const {
    return index >= 0 && index < _scoreArray.size() && _scoreArray[index] == 1;
}

bool CubeGame::isOpen(int index) const {
    if (index < 0 || index >= totalLevel_) return false;
    return index == 0 ? !isSolved(0) : isSolved(index - 1);
}

void CubeGame::showLevelSelect() {
    _usedSteps = 0;
    _selectedLevel = 0;
    inPlay_ = false;
}

bool CubeGame::startLevel(int index) {
    if (!isOpen(index)) return false;
    _selectedLevel = index;
    _usedSteps = 0;
    board_.emplace(_dataArray[index]);
    inPlay_ = true;
    return true;
}

CubeBoard::Move CubeGame::move(CubeDirection direction) {
    if (!inPlay()) return {};
    const CubeBoard::Move m = board_->move(direction);
    if (!m.accepted()) return m;
    if (m.outcome == CubeBoard::Move::Finished) {
        inPlay_ = false;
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
    board_->restart();
    return true;
}

#include "games/cube/CubeBoard.h"

#include "games/cube/CubeCell.h"

namespace games {

CubeBoard::CubeBoard(CubeRows level) : _level(std::move(level)) {
    for (int y = 0; y < _level.size(); ++y)
        for (int x = 0; x < _level[y].size(); ++x)
            if (CubeCell::parse(_level[y][x]).kind == CubeCell::Start) _start = {x, y};
    restart();
}

void CubeBoard::restart() {
    _levelArray = _level;
    _blockPosition = _start;
}

bool CubeBoard::onBoard(QPoint cell) const {
    return cell.x() >= 0 && cell.x() < tileNumX && cell.y() >= 0 && cell.y() < tileNumY;
}

QString CubeBoard::cellText(QPoint cell) const {
    if (!onBoard(cell) || cell.y() >= _levelArray.size() ||
        cell.x() >= _levelArray[cell.y()].size())
        return CubeCell::HOLE;
    return _levelArray[cell.y()][cell.x()];
}

bool CubeBoard::isHole(QPoint cell) const {
    return cellText(cell) == CubeCell::HOLE;
}

bool CubeBoard::platesLeft() const {
    for (int y = 0; y < _levelArray.size(); ++y)
        for (int x = 0; x < _levelArray[y].size(); ++x) {
            const int kind = CubeCell::parse(_levelArray[y][x]).kind;
            if (kind == CubeCell::Blue ||
                (kind == CubeCell::Plain && QPoint(x, y) != _blockPosition))
                return true;
        }
    return false;
}

CubeBoard::Leave CubeBoard::leave(QPoint cell) {
    const CubeCell c = CubeCell::parse(cellText(cell));
    QString& text = _levelArray[cell.y()][cell.x()];
    if (c.plateKind() == CubeCell::Plain) {
        text = CubeCell::HOLE;
        return Leave::Vanished;
    }
    if (c.plateKind() == CubeCell::Blue) {
        text = CubeCell::PLAIN;
        return Leave::TurnedPlain;
    }
    return Leave::Kept;
}

CubeBoard::Move CubeBoard::move(CubeDirection direction) {
    Move m;
    m.from = _blockPosition;
    const QPoint step = cube::step(direction);
    const QPoint next = _blockPosition + step;
    if (isHole(next)) return m;
    const CubeCell cell = CubeCell::parse(cellText(next));
    if (cell.kind == CubeCell::Portal) {
        const QPoint partner(cell.b, cell.a);
        const QPoint exit = partner + step;
        if (isHole(exit)) return m;
        m.outcome = Move::Portal;
        m.portal = next;
        m.partner = partner;
        m.to = exit;
    } else if (cell.kind == CubeCell::Target) {
        if (platesLeft()) return m;
        m.outcome = Move::Finished;
        m.to = next;
    } else {
        m.outcome = Move::Rolled;
        m.to = next;
    }
    m.left = leave(_blockPosition);
    _blockPosition = m.to;
    return m;
}

}  // namespace games

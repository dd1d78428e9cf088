#include "games/cube/CubeLevelSolver.h"

#include "games/cube/CubeBoard.h"
#include "games/cube/CubeCell.h"

#include <QHash>
#include <QSet>

namespace games {

namespace {

QString stateKey(const CubeBoard& board) {
    QString key;
    key.reserve(CubeBoard::tileNumX * CubeBoard::tileNumY + 4);
    for (const QStringList& row : board.levelArray())
        for (const QString& cell : row) key += cell[0];
    key += QChar(0x100 + board.blockPosition().x() + 16 * board.blockPosition().y());
    return key;
}

// Every plate that must still vanish, and the target, can be reached from the cube.
bool everythingReachable(const CubeBoard& board) {
    QSet<QPoint> seen{board.blockPosition()};
    QList<QPoint> todo{board.blockPosition()};
    bool target = false;
    while (!todo.isEmpty()) {
        const QPoint at = todo.takeLast();
        for (CubeDirection d : cube::ALL_DIRECTIONS) {
            QPoint next = at + cube::step(d);
            if (board.isHole(next)) continue;
            const CubeCell c = CubeCell::parse(board.cellText(next));
            if (c.kind == CubeCell::Target) {
                target = true;
                continue;
            }
            if (c.kind == CubeCell::Portal) {
                next = QPoint(c.b, c.a) + cube::step(d);
                if (board.isHole(next)) continue;
            }
            if (!seen.contains(next)) {
                seen.insert(next);
                todo.append(next);
            }
        }
    }
    if (!target) return false;
    for (int y = 0; y < CubeBoard::tileNumY; ++y)
        for (int x = 0; x < CubeBoard::tileNumX; ++x) {
            const int plate = CubeCell::parse(board.cellText({x, y})).plateKind();
            const bool mustVanish = plate == CubeCell::Blue || plate == CubeCell::Plain;
            if (mustVanish && !seen.contains({x, y})) return false;
        }
    return true;
}

struct Search {
    QSet<QString> visited;
    std::vector<CubeDirection> path;
    int maxStates;
    bool exhausted = false;

    bool from(const CubeBoard& board) {
        if (visited.size() >= maxStates) {
            exhausted = true;
            return false;
        }
        const QString key = stateKey(board);
        if (visited.contains(key)) return false;
        visited.insert(key);
        if (!everythingReachable(board)) return false;
        for (CubeDirection d : cube::ALL_DIRECTIONS) {
            CubeBoard next = board;
            const CubeBoard::Move m = next.move(d);
            if (!m.accepted()) continue;
            path.push_back(d);
            if (m.outcome == CubeBoard::Move::Finished || from(next)) return true;
            path.pop_back();
            if (exhausted) return false;
        }
        return false;
    }
};

}  // namespace

std::optional<std::vector<CubeDirection>> CubeLevelSolver::solve(const CubeRows& level,
                                                                 int maxStates) {
    Search search{{}, {}, maxStates};
    if (!search.from(CubeBoard(level))) return std::nullopt;
    return search.path;
}

}  // namespace games

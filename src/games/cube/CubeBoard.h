#pragma once

#include "games/cube/CubeDirection.h"
#include "games/cube/CubeLevelReader.h"

#include <QPoint>

namespace games {

// The rules of one level in play, on a working copy of its rows: where the cube
// may roll, what a move does to the cell it leaves, portals and the target. The
// level's own rows stay untouched, so a restart starts from them again.
class CubeBoard {
public:
    static constexpr int tileNumX = 12;
    static constexpr int tileNumY = 10;

    // What happened to the cell the cube left.
    enum class Leave { Kept, Vanished, TurnedPlain };

    struct Move {
        enum Outcome { Refused, Rolled, Portal, Finished };
        Outcome outcome = Refused;
        QPoint from;     // the cube's cell before the move
        QPoint to;       // its cell after it: the target, or a portal's exit cell
        QPoint portal;   // the entered portal (Portal only)
        QPoint partner;  // the portal it comes out of (Portal only)
        Leave left = Leave::Kept;
        bool accepted() const { return outcome != Refused; }
    };

    explicit CubeBoard(CubeRows level);

    const CubeRows& levelArray() const { return _levelArray; }
    QPoint blockPosition() const { return _blockPosition; }
    QPoint startCell() const { return _start; }
    QString cellText(QPoint cell) const;
    bool onBoard(QPoint cell) const;
    // Off the board, or a cell written exactly "0_0_0_0".
    bool isHole(QPoint cell) const;
    // Whether a plate that must vanish is left anywhere but under the cube.
    bool platesLeft() const;

    Move move(CubeDirection direction);
    // A fresh copy of the level's rows, the cube back on the start cell.
    void restart();

private:
    Leave leave(QPoint cell);

    CubeRows _level;
    CubeRows _levelArray;
    QPoint _start;
    QPoint _blockPosition;
};

}  // namespace games

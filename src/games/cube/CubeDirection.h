#pragma once

#include <QPoint>
#include <QString>

namespace games {

// A direction of the arrow pad and what it means on the board and for the
// cube's clip. Rows grow towards the viewer, columns to the right.
enum class CubeDirection { Left, Top, Right, Bottom };

namespace cube {

// The step on the board: x is the column, y the row.
inline QPoint step(CubeDirection d) {
    switch (d) {
        case CubeDirection::Left:
            return {-1, 0};
        case CubeDirection::Top:
            return {0, -1};
        case CubeDirection::Right:
            return {1, 0};
        case CubeDirection::Bottom:
            return {0, 1};
    }
    return {};
}

// The pad's name of the direction ("top", ...), as its getMovementDirection says.
inline QString padName(CubeDirection d) {
    switch (d) {
        case CubeDirection::Left:
            return QStringLiteral("left");
        case CubeDirection::Top:
            return QStringLiteral("top");
        case CubeDirection::Right:
            return QStringLiteral("right");
        case CubeDirection::Bottom:
            return QStringLiteral("bottom");
    }
    return {};
}

// The cube's roll label for the direction ("up" for the pad's "top").
inline QString rollLabel(CubeDirection d) {
    switch (d) {
        case CubeDirection::Left:
            return QStringLiteral("left");
        case CubeDirection::Top:
            return QStringLiteral("up");
        case CubeDirection::Right:
            return QStringLiteral("right");
        case CubeDirection::Bottom:
            return QStringLiteral("down");
    }
    return {};
}

inline QString warningLabel(CubeDirection d) {
    return rollLabel(d) + QStringLiteral("Warning");
}

inline constexpr CubeDirection ALL_DIRECTIONS[] = {CubeDirection::Left, CubeDirection::Top,
                                                   CubeDirection::Right, CubeDirection::Bottom};

}  // namespace cube

}  // namespace games

#pragma once

#include "games/cube/CubeLevelReader.h"

#include <QStringList>

#include <initializer_list>

// A cube level drawn in characters, row 0 first, column 0 first; what is not
// drawn is a hole. '.' hole, 'o' plain, 'b' blue, '#' purple, 'T' target,
// 'S' start on plain, 'B' start on blue, '$' start on purple, '1'..'4' the two
// portals of the pair with that look.
inline games::CubeRows cubeArt(std::initializer_list<const char*> art) {
    games::CubeRows rows(10, QStringList(12, QStringLiteral("0_0_0_0")));
    QList<QPoint> portals[5];
    int y = 0;
    for (const char* line : art) {
        for (int x = 0; line[x] && x < 12; ++x) {
            QString& cell = rows[y][x];
            switch (line[x]) {
                case 'o':
                    cell = QStringLiteral("1_0_0_0");
                    break;
                case 'b':
                    cell = QStringLiteral("5_0_0_0");
                    break;
                case '#':
                    cell = QStringLiteral("4_0_0_0");
                    break;
                case 'T':
                    cell = QStringLiteral("3_0_0_0");
                    break;
                case 'S':
                    cell = QStringLiteral("2_1_0_0");
                    break;
                case 'B':
                    cell = QStringLiteral("2_5_0_0");
                    break;
                case '$':
                    cell = QStringLiteral("2_4_0_0");
                    break;
                case '1':
                case '2':
                case '3':
                case '4':
                    portals[line[x] - '0'].append(QPoint(x, y));
                    break;
                default:
                    break;
            }
        }
        ++y;
    }
    for (int look = 1; look <= 4; ++look) {
        if (portals[look].size() != 2) continue;
        for (int i = 0; i < 2; ++i) {
            const QPoint self = portals[look][i];
            const QPoint partner = portals[look][1 - i];
            rows[self.y()][self.x()] =
                QStringLiteral("6_%1_%2_%3").arg(partner.y()).arg(partner.x()).arg(look);
        }
    }
    return rows;
}

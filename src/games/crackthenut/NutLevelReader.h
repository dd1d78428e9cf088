#pragma once

#include "games/crackthenut/NutLevel.h"

#include <QDomDocument>
#include <QList>

#include <vector>

namespace games {

// Reads crack the nut's level document: the root Level_Editor holds
// My_levels, which holds one Levels element per row of levels, with the
// attributes FROM and TO (the levels it covers), Number_of_Squares,
// Squre_to_Guess, ColorofGoodSquares ("#" and six hexadecimal digits) and
// SCoreof_each_GoodSquare, spelled as the level editor wrote them.
class NutLevelReader {
public:
    struct Row {
        int from = 0;
        int to = 0;
        NutLevel level;  // its id unset
    };

    // The rows in document order. A row with an attribute missing or out of
    // its range (a square count that is no square number, more squares to find
    // than there are) is left out with a debug line.
    static QList<Row> read(const QDomDocument& document);
    // One record per level, 1 to `count`, from the first row that covers it;
    // a level no row covers asks what the level before it asked (the first
    // ones what the first row asks).
    static std::vector<NutLevel> expand(const QList<Row>& rows, int count);
};

}  // namespace games

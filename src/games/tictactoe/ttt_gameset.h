#pragma once

#include "games/gamelib/PlaceholderGameSet.h"

// Stands in for the game until it is built: each game ends at once.
class ttt_gameset : public PlaceholderGameSet {
public:
    ttt_gameset() : PlaceholderGameSet(GameSet::WON) {}
    QString typeName() const override { return QStringLiteral("ttt_gameset"); }
    void localize() {}
};

#pragma once

#include "games/gamelib/PlaceholderGameSet.h"

// Stands in for the game until it is built: each game ends at once.
class cu_gameset : public PlaceholderGameSet {
public:
    cu_gameset() : PlaceholderGameSet(GameSet::WON) {}
    QString typeName() const override { return QStringLiteral("cu_gameset"); }
};

#pragma once

#include "games/gamelib/PlaceholderGameSet.h"

// Stands in for the game until it is built: each game ends at once.
class sp_gameset : public PlaceholderGameSet {
public:
    sp_gameset() : PlaceholderGameSet(GameSet::LOST) {}
    QString typeName() const override { return QStringLiteral("sp_gameset"); }
};

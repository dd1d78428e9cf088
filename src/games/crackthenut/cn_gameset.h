#pragma once

#include "games/gamelib/PlaceholderGameSet.h"

// Stands in for the game until it is built: each game ends at once.
class cn_gameset : public PlaceholderGameSet {
public:
    cn_gameset() : PlaceholderGameSet(GameSet::LOST) {}
    QString typeName() const override { return QStringLiteral("cn_gameset"); }
};

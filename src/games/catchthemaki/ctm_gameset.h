#pragma once

#include "games/gamelib/PlaceholderGameSet.h"

// Stands in for the game until it is built: each game ends at once.
class ctm_gameset : public PlaceholderGameSet {
public:
    ctm_gameset() : PlaceholderGameSet(GameSet::LOST) {}
    QString typeName() const override { return QStringLiteral("ctm_gameset"); }
};

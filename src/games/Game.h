#pragma once

#include <QString>

namespace games {

// The texts of a game's tile: title and description; both unset for a row
// without a game.
struct Game {
    QString title;
    QString description;
};

}  // namespace games

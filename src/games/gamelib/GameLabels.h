#pragma once

#include <QString>

#include <optional>

namespace games {

// The texts a game is handed by its adapter, each only where the game's row
// names it: the score, lives and round labels and the save button's caption.
struct GameLabels {
    std::optional<QString> score{};
    std::optional<QString> life{};
    std::optional<QString> round{};
    std::optional<QString> btnScore{};
};

}  // namespace games

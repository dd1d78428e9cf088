#pragma once

#include "games/cube/CubeDirection.h"
#include "games/cube/CubeLevelReader.h"

#include <optional>
#include <vector>

namespace games {

// Finds an order of moves that finishes a level under the game's own rules
// (it plays them on a CubeBoard): a depth-first search that never visits a
// state twice and gives up on a state from which a plate that must vanish, or
// the target, can no longer be reached. It proves that the built-in levels can
// be finished, and plays them for the snapshot tool.
class CubeLevelSolver {
public:
    // The moves, the last one into the target; none when the level cannot be
    // finished or the search met `maxStates` states.
    static std::optional<std::vector<CubeDirection>> solve(const CubeRows& level,
                                                           int maxStates = 2'000'000);
};

}  // namespace games

/*
 * Scales the context's unit random number onto the range from min to max.
 */
#include "games/gamelib/kalkulationen.h"

#include "platform/runtime/Context.h"

namespace games {

double kalkulationen::generateRandom(double max, double min) {
    return min + (max - min) * platform::Context::current().randomUnit();
}

}  // namespace games

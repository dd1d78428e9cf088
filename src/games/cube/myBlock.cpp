/*
 * Ties the end of each roll and warning to a frame script that brings the cube back to rest.
 */
#include "games/cube/myBlock.h"

namespace games {

namespace {
struct RollEnd {
    int frame;
    double dx, dy;
};
// One cell in the board's units: a row is (14.75, 18.35), a column (39.8, -7.4).
constexpr RollEnd kRollEnds[] = {
    {20, 14.75, 18.35}, {30, 39.8, -7.4}, {40, -39.8, 7.4}, {50, -14.75, -18.35}};
constexpr int kWarningEnds[] = {60, 70, 80, 90};
}  // namespace

myBlock::myBlock() : SymbolClip(SYMBOL) {
    setName(SYMBOL);
    setMouseEnabled(false);
    setMouseChildren(false);
    for (const RollEnd& end : kRollEnds)
        addFrameScript(_scope, end.frame, [this, end] {
            // The position changes only here, at the end of the animation: a roll ending on frame
            // 30 takes the cube from (200, 265) to (239.8, 257.6).
            gotoAndStop(STAND);
            setPosition(x() + end.dx, y() + end.dy);
        });
    for (int frame : kWarningEnds) addFrameScript(_scope, frame, [this] { gotoAndStop(STAND); });
}

}  // namespace games

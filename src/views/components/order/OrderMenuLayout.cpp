/*
 * Computes grid and icon positions as pure functions of an index or a count, with no state between
 * calls.
 */
#include "views/components/order/OrderMenuLayout.h"

namespace views {

namespace OrderMenuLayout {

QPointF tilePosition(std::size_t index, double rowStep) {
    // With a row step of 256, tile 5 is column 1 of row 1: x 329, y 256.
    return {FIRST_X + double(index % COLUMNS) * COLUMN_STEP, double(index / COLUMNS) * rowStep};
}

std::size_t rowCount(std::size_t tiles) {
    // Rounds up: 5 tiles need 2 rows, 0 tiles none.
    return (tiles + COLUMNS - 1) / COLUMNS;
}

std::vector<double> snapPoints(std::size_t tiles, double rowStep, double top) {
    std::vector<double> points;
    // 5 tiles at step 256 and top 135 give 135 and -121.
    for (std::size_t row = 0; row < rowCount(tiles); ++row)
        points.push_back(top - double(row) * rowStep);
    return points;
}

std::vector<double> detailIconXs(std::size_t count) {
    switch (count) {
        case 0:
            return {};
        case 1:
            // These are left edges: a 48 px icon at 616 has its middle at 640.
            return {616};
        case 2:
            return {586, 646};
        case 3:
            return {616, 556, 676};
        default: {
            // Four is the most a product can have; more would run on rightwards.
            std::vector<double> xs;
            for (std::size_t i = 0; i < count; ++i) xs.push_back(526 + 60 * double(i));
            return xs;
        }
    }
}

double tileIconX(std::size_t index) {
    return 276 - 33 * double(index);
}

}  // namespace OrderMenuLayout

}  // namespace views

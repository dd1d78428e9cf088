#pragma once

#include <QPointF>

#include <cstddef>
#include <vector>

namespace views {

// The placing maths of the order menu's grids and of the food icons, apart
// from any drawing, so the pages and the detail share one set of numbers.
namespace OrderMenuLayout {

constexpr std::size_t COLUMNS = 4;
constexpr double FIRST_X = 16;
// A tile's width and the 4 px gap between two tiles of a row.
constexpr double COLUMN_STEP = 309 + 4;
constexpr double CATEGORY_ROW_STEP = 236 + 20;
constexpr double PRODUCT_ROW_STEP = 280 + 20;
// The y in the page at which the grids' lists start.
constexpr double LIST_TOP = 135;

// Where tile `index` of a grid stands in its container.
QPointF tilePosition(std::size_t index, double rowStep);
std::size_t rowCount(std::size_t tiles);
// One container y per row that brings that row's top to `top`.
std::vector<double> snapPoints(std::size_t tiles, double rowStep, double top = LIST_TOP);

// The x of each food icon on the detail, in the order of the product's flags:
// centred on the screen's middle, with three the first one in the middle.
std::vector<double> detailIconXs(std::size_t count);
// The x of food icon `index` on a tile: from the right edge leftwards.
double tileIconX(std::size_t index);
constexpr double TILE_ICON_Y = 4;
constexpr double TILE_ICON_SIZE = 26;
constexpr double DETAIL_ICON_SIZE = 48;

}  // namespace OrderMenuLayout

}  // namespace views

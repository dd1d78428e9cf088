#pragma once

#include <QDateTime>
#include <QList>

#include <vector>

namespace data {
class ProductPromotion;
}  // namespace data

namespace views {

// Which promotions the pager shows and how its arrows step.
namespace PromotionPages {

// Marks each promotion running or coming at `now` and returns the indexes of
// those that get a page, in the product's order. Ended ones get none.
std::vector<int> evaluate(QList<data::ProductPromotion>& promotions, const QDateTime& now);
// The page one step left (-1) or right (+1) of `current`, wrapping at both ends.
int step(int current, int count, int direction);
constexpr double PAGE_WIDTH = 370;

}  // namespace PromotionPages

}  // namespace views

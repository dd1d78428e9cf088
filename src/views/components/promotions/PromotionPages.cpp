/*
 * Selects the promotions that get a page and computes the wrapped page index.
 */
#include "views/components/promotions/PromotionPages.h"

#include "data/models/vo/Product.h"

using namespace data;

namespace views {

namespace PromotionPages {

std::vector<int> evaluate(QList<ProductPromotion>& promotions, const QDateTime& now) {
    std::vector<int> shown;
    for (int i = 0; i < promotions.size(); ++i) {
        promotions[i].evaluate(now);
        if (promotions[i].isActive || promotions[i].isFuture) shown.push_back(i);
    }
    return shown;
}

int step(int current, int count, int direction) {
    if (count <= 0) return 0;
    // The remainder of a negative number is negative in C++, hence the added count: from page 0 of
    // 3, -1 gives (-1 + 3) % 3 = 2.
    return ((current + direction) % count + count) % count;
}

}  // namespace PromotionPages

}  // namespace views

/*
 * Checks the rules behind the order screens as plain values, without building a view. Tile counts
 * go in and rows, snap points and icon positions come out; a price and a quantity give the order
 * caption; a product's promotions are first evaluated against the clock and only then turned into
 * date lines, colours and texts. The layout and paging tests need no fixture, while the others use
 * OrderTest for its sample products, its clock and the locale the captions are looked up in.
 */
#include "support/OrderFixture.h"

#include "core/ConfigManager.h"
#include "core/enum/LanguageEnum.h"
#include "data/models/vo/Product.h"
#include "views/components/order/OrderCount.h"
#include "views/components/order/OrderMenuLayout.h"
#include "views/components/order/ProductTexts.h"
#include "views/components/promotions/PromotionPages.h"
#include "views/components/promotions/PromotionText.h"

using namespace core;
using namespace data;
using namespace views;

namespace {

using testsupport::OrderTest;
namespace layout = OrderMenuLayout;

class OrderLogicTest : public OrderTest {};

TEST(OrderMenuLayoutTest, RowsAndSnapPointsByTileCount) {
    struct Case {
        std::size_t tiles;
        std::vector<double> categorySnaps;
        std::vector<double> productSnaps;
    };
    // Four tiles make a row and a started row counts: 9 tiles give 3 rows. Each snap point lies
    // one row step below the one before, starting at 135: with 256 for categories 135, -121, -377,
    // with 300 for products 135, -165, -465.
    const std::vector<Case> cases = {
        {0, {}, {}},
        {4, {135}, {135}},
        {5, {135, -121}, {135, -165}},
        {9, {135, -121, -377}, {135, -165, -465}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout::rowCount(c.tiles), c.categorySnaps.size()) << c.tiles;
        EXPECT_EQ(layout::snapPoints(c.tiles, layout::CATEGORY_ROW_STEP), c.categorySnaps);
        EXPECT_EQ(layout::snapPoints(c.tiles, layout::PRODUCT_ROW_STEP), c.productSnaps);
    }
}

TEST(OrderMenuLayoutTest, TilesFourToARow) {
    EXPECT_EQ(layout::tilePosition(0, 256), QPointF(16, 0));
    EXPECT_EQ(layout::tilePosition(3, 256), QPointF(16 + 3 * 313, 0));
    EXPECT_EQ(layout::tilePosition(4, 256), QPointF(16, 256));
    // Index 9 is column 1 of row 2, counted from 0: x is 16 + 313 = 329 and y is 2 * 300 = 600.
    EXPECT_EQ(layout::tilePosition(9, 300), QPointF(16 + 313, 600));
}

TEST(OrderMenuLayoutTest, FoodIconsCentredOnTheScreenMiddle) {
    // Indexed by the number of icons. Three are placed middle first, then left, then right, so the
    // order in the list matters to the comparison.
    const std::vector<std::vector<double>> xs = {
        {}, {616}, {586, 646}, {616, 556, 676}, {526, 586, 646, 706}};
    for (std::size_t n = 0; n < xs.size(); ++n) {
        EXPECT_EQ(layout::detailIconXs(n), xs[n]) << n;
        // The row of icons, 48 wide each, is centred on x 640.
        if (n == 0) continue;
        // The outermost icons have to be searched for, since three icons are not in order from
        // left to right. For those, (556 + 676 + 48) / 2 = 640.
        auto [lo, hi] = std::minmax_element(xs[n].begin(), xs[n].end());
        EXPECT_DOUBLE_EQ((*lo + *hi + layout::DETAIL_ICON_SIZE) / 2, 640) << n;
    }
    EXPECT_EQ(layout::tileIconX(0), 276);
    // Icons on a tile run leftwards, 33 apart: the fourth stands 3 * 33 = 99 left of the first.
    EXPECT_EQ(layout::tileIconX(3), 276 - 99);
}

TEST_F(OrderLogicTest, QuantityLimitsAndCaptionWithLineTotal) {
    OrderCount count(4.5, 1);
    EXPECT_EQ(count.caption(), "BESTELLEN 1 x 4.50");
    // One is the lower limit here: remove leaves the quantity at 1 and does not take it to 0.
    count.remove();
    EXPECT_EQ(count.quantity(), 1u);
    count.add();
    EXPECT_EQ(count.caption(), "BESTELLEN 2 x 9.00");
    // Nine more on top of 2 make 11, and the total follows: 11 * 4.50 = 49.50.
    for (int i = 0; i < 9; ++i) count.add();
    EXPECT_EQ(count.quantity(), 11u);
    EXPECT_EQ(count.caption(), "BESTELLEN 11 x 49.50");
    // A new price changes the total, not the quantity.
    count.setUnitPrice(3.1);
    EXPECT_EQ(count.caption(), "BESTELLEN 11 x 34.10");

    // A count that starts at 0 is allowed but cannot be ordered, and its caption leaves out both
    // quantity and total.
    OrderCount none(4.5, 0);
    EXPECT_FALSE(none.canOrder());
    EXPECT_EQ(none.caption(), "BESTELLEN");
    L::instance().setLocale(&LanguageEnum::EN);
    // A price that is not a number shows as a total of 0.00, while the quantity stays in the
    // caption.
    EXPECT_EQ(OrderCount(std::nan(""), 2).caption(), "ORDER 2 x 0.00");
}

TEST_F(OrderLogicTest, NameLineWithoutUnitsHasNoTrailingBlank) {
    EXPECT_EQ(ProductNameLine::of(Product(product("a"))).text(), "Name a 2 Stück");
    EXPECT_EQ(ProductNameLine::of(Product(product("b", 1, true, ""))).text(), "Name b");
    EXPECT_EQ(Product(product("c", 0)).getFormattedPrice(), "unknown");
}

TEST_F(OrderLogicTest, RunningComingAndEndedPromotions) {
    // Now: 5 March 2024, 07:04:09 in Zurich (06:04:09 UTC).
    QJsonObject row = product("p");
    row["promotions"] = QJsonArray{
        promotion("2024-03-01T00:00:00", "2024-03-10T18:30:00"),     // running
        promotion("2024-02-01T00:00:00", "2024-03-01T00:00:00"),     // ended
        promotion("2024-03-06T08:00:00", "2024-03-07T20:00:00", 2),  // coming
        promotion("2024-03-05T06:04:09", "2024-03-09T00:00:00"),     // starts this instant
    };
    Product p(row);
    // Sets the flags on the promotions themselves and returns the indices of those to show, so it
    // has to run before isActive, isFuture and the date lines are read.
    const auto shown = PromotionPages::evaluate(p.promotions, scheduler().wallNow());
    EXPECT_EQ(shown, (std::vector<int>{0, 2}));
    EXPECT_TRUE(p.promotions[0].isActive);
    EXPECT_TRUE(p.promotions[2].isFuture);
    // A promotion that starts at this very instant is neither running nor coming, so index 3 is
    // not among those shown.
    EXPECT_FALSE(p.promotions[3].isActive || p.promotions[3].isFuture);

    // Dates in local time: the UTC end 18:30 is 19:30 in Zurich.
    EXPECT_EQ(PromotionText::dateLine(p.promotions[0]), "Aktuelle Aktion bis 10.03 19:30");
    EXPECT_EQ(PromotionText::dateColor(p.promotions[0]), ConfigManager::ACCENT_COLOR);
    // In March Zurich is one hour ahead of UTC, so 08:00 and 20:00 become 09:00 and 21:00. A
    // coming promotion names both ends, a running one only its end.
    EXPECT_EQ(PromotionText::dateLine(p.promotions[2]), "Aktion ab 06.03 09:00 - 07.03 21:00");
    EXPECT_EQ(PromotionText::dateColor(p.promotions[2]), 0xFFFFFFu);
    EXPECT_EQ(PromotionText::body(p.promotions[0]), "Aktion: 20%");
    EXPECT_EQ(PromotionText::body(p.promotions[2]), "Aktion: 2 für 1");
}

TEST_F(OrderLogicTest, ValueByPromotionType) {
    // The last two rows are types without a wording of their own, 0 and an unknown 7; both fall
    // back to the bare label.
    const std::vector<std::pair<int, QString>> cases = {
        {1, "Aktion: 20%"},
        {2, "Aktion: 2 für 1"},
        {3, "Aktion: Gratislieferung"},
        {25, "Aktion: Gutschein"},
        {30, "Aktion: Coins"},
        {40, "Aktion: Tageshit"},
        {0, "Aktion"},
        {7, "Aktion"},
    };
    for (const auto& [type, text] : cases)
        EXPECT_EQ(PromotionText::body(ProductPromotion(promotion("", "", type))), text) << type;
}

TEST(PromotionPagesTest, ArrowsWrapAtBothEnds) {
    EXPECT_EQ(PromotionPages::step(2, 3, +1), 0);
    // Stepping back from the first page gives the last. In C++ (0 - 1) % 3 is -1, so a bare
    // remainder would not do.
    EXPECT_EQ(PromotionPages::step(0, 3, -1), 2);
    EXPECT_EQ(PromotionPages::step(1, 3, +1), 2);
    EXPECT_EQ(PromotionPages::step(0, 1, -1), 0);
    // With no pages the answer is 0, and nothing may be divided by the count.
    EXPECT_EQ(PromotionPages::step(0, 0, +1), 0);
}

}  // namespace

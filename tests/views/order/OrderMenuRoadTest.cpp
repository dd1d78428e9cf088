#include "support/OrderFixture.h"

#include "core/enum/PlateCategoryEnum.h"
#include "views/order/OrderMenuRoad.h"

using namespace data;
using namespace views;

namespace {

using testsupport::OrderTest;

class OrderMenuRoadTest : public OrderTest {
protected:
    void SetUp() override {
        ProductModel::instance().init(QJsonArray{product("p1"), product("p2"), product("p3")});
        // Drinks has subcategories (Hot, Cold) and a product of its own;
        // Maki has products only; Empty links a product the model lacks.
        CategoryModel::instance().init(QJsonArray{
            category("drinks", {"p1"}, {}, true, 1),
            category("hot", {"p2"}, "drinks", false, 1),
            category("cold", {"p3"}, "drinks", false, 2),
            category("maki", {"p1", "p2"}, {}, false, 2),
            category("empty", {"gone"}, {}, false, 3),
        });
    }
    static QStringList ids(const OrderMenuRoad::CategoryList& list) {
        QStringList out;
        for (const auto& c : list.categories) out << c->id();
        return out;
    }
};

TEST_F(OrderMenuRoadTest, TopLevelSubcategoriesAndTheBackRoad) {
    const auto top = OrderMenuRoad::categoryList(std::nullopt, false);
    EXPECT_EQ(ids(top), (QStringList{"drinks", "maki"}));
    EXPECT_TRUE(top.showLogo);
    EXPECT_FALSE(top.categoryId);

    const auto sub = OrderMenuRoad::categoryList(QString("drinks"), false);
    EXPECT_EQ(ids(sub), (QStringList{"hot", "cold"}));
    EXPECT_FALSE(sub.showLogo);
    EXPECT_EQ(sub.title, "Kat drinks");
    EXPECT_EQ(sub.categoryId, QString("drinks"));

    // Back from a subcategory list: the page's own id is a top-level category,
    // so the logo and the top-level categories with products of their own.
    const auto backTop = OrderMenuRoad::categoryList(QString("drinks"), true);
    EXPECT_TRUE(backTop.showLogo);
    EXPECT_EQ(ids(backTop), (QStringList{"drinks", "maki"}));
    EXPECT_TRUE(backTop.title.isEmpty());

    // Back given a subcategory: the parent's list, titled with the parent.
    const auto backSub = OrderMenuRoad::categoryList(QString("hot"), true);
    EXPECT_EQ(ids(backSub), (QStringList{"hot", "cold"}));
    EXPECT_EQ(backSub.title, "Kat drinks");
    EXPECT_FALSE(backSub.showLogo);
}

TEST_F(OrderMenuRoadTest, UpdatesRefreshTheProductsTileAndPromotionTiles) {
    QJsonObject promoted = product("p3");
    promoted["promotions"] = QJsonArray{promotion("2024-03-01T00:00:00", "2024-03-10T00:00:00")};
    QJsonObject onPlate = product("p4");
    onPlate["plateCategoryid"] = 2;
    ProductModel::instance().init(QJsonArray{product("p1"), product("p2"), promoted, onPlate});
    const auto& all = ProductModel::instance().products();
    std::vector<ProductPtr> shown{all[0], all[1], all[0], all[2], all[3]};
    // The first tile of p1, and the promotion tile.
    EXPECT_EQ(OrderMenuRoad::tilesToRefresh(shown, "p1"), (std::vector<std::size_t>{0, 3}));
    // A promotion tile's own update counts once.
    EXPECT_EQ(OrderMenuRoad::tilesToRefresh(shown, "p3"), (std::vector<std::size_t>{3}));
    // A product on a plate colour refreshes its tile alone.
    EXPECT_EQ(OrderMenuRoad::tilesToRefresh(shown, "p4"), (std::vector<std::size_t>{4}));
    EXPECT_TRUE(OrderMenuRoad::tilesToRefresh({}, "p4").empty());
}

}  // namespace

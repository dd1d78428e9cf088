/*
 * Exercises the product, category, plate and filter lists along their two ways in: init() takes a
 * full list, update() takes a single row. The two follow different rules, since a full load drops
 * and sorts rows while an update changes a record in place or appends it. Listeners write the
 * completed updates into one list as "model:id", so a test can compare which events came and in
 * what order. Products are loaded before categories, because the category queries depend on which
 * products exist.
 */
#include "support/DataFixture.h"

#include "core/enum/PlateCategoryEnum.h"
#include "core/event/AppEvent.h"
#include "data/models/CategoryModel.h"
#include "data/models/FilterModel.h"
#include "data/models/PlateModel.h"
#include "data/models/ProductModel.h"

using namespace core;
using namespace data;

namespace {

using testsupport::DataTest;

// In these rows colour 0 means no plate colour: such a product keeps its own price unless an
// update gives it a colour.
QJsonObject product(const QString& id, int sortKey, int colour = 0, double price = 1,
                    bool deleted = false) {
    return QJsonObject{{"productId", id}, {"sortKey", sortKey},   {"plateCategoryid", colour},
                       {"price", price},  {"isDeleted", deleted}, {"isAvailable", true}};
}

// An undefined parent leaves the key out of the row, while a null value writes it as null. The
// tree below uses both forms for top categories.
QJsonObject category(const QString& id, const QJsonValue& parent, int sortKey,
                     const QStringList& products, bool hasSub = false) {
    QJsonArray links;
    for (const auto& p : products) links.append(QJsonObject{{"productId", p}});
    QJsonObject row{{"categoryId", id},
                    {"sortKey", sortKey},
                    {"isDeleted", false},
                    {"products", links},
                    {"hasSubCategory", hasSub}};
    if (!parent.isUndefined()) row["parentCategoryId"] = parent;
    return row;
}

// Works for lists of pointers whose targets have an id() method. Plates and filters expose id as a
// field, so their test reads it directly.
QStringList ids(const auto& records) {
    QStringList out;
    for (const auto& r : records) out << r->id();
    return out;
}

class ModelsTest : public DataTest {
protected:
    // The base constructor runs before those of the derived fixtures, so the listeners are in
    // place before a menu or a tree is loaded.
    ModelsTest() {
        auto record = [this](const QString& model) {
            // The model name is captured by value because the returned handler outlives this call.
            return [this, model](platform::Event& e) {
                updates << model + ":" + static_cast<AppEvent&>(e).updatedId();
            };
        };
        ProductModel::instance().addEventListener(AppEvent::UPDATE_COMPLETE, record("product"));
        CategoryModel::instance().addEventListener(AppEvent::UPDATE_COMPLETE, record("category"));
        PlateModel::instance().addEventListener(AppEvent::UPDATE_COMPLETE, record("plate"));
    }
    QStringList updates;
};

TEST_F(ModelsTest, ProductFullLoadSortsKeepsAndDrops) {
    QJsonObject noFlag = product("noFlag", 0);
    noFlag.remove("isDeleted");
    // Both rows that must vanish carry sort key 0 and would head the list if they were kept. Rows
    // a and b share key 1 and stay in the order in which they arrive.
    ProductModel::instance().init(QJsonArray{product("c", 3), product("a", 1), noFlag,
                                             product("del", 0, 0, 1, true), product("b", 1)});
    // Equal keys keep their order; deleted rows and rows without the flag go.
    EXPECT_EQ(ids(ProductModel::instance().products()), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(updates.isEmpty());
}

// A menu with price products. A product whose id is the productId of a PlateCategoryEnum colour
// sets the price for the dishes of that colour; here 1 is orange, 4 crimson and 5 yellow. Yellow
// has a dish but no price product.
class PlatePrices : public ModelsTest {
protected:
    PlatePrices() { loadMenu(); }
    void loadMenu() {
        // The orange price product itself has colour 0; its id alone links it to the colour. Its
        // promotion type 40 differs from the type 1 of sake, so a test can tell whose promotion a
        // dish ends up with.
        QJsonObject orangePrice = product(PlateCategoryEnum::ORANGE.productId, 0, 0, 4.5);
        orangePrice["promotions"] = QJsonArray{QJsonObject{{"promotionType", 40}}};
        QJsonObject onOrange = product("sake", 1, 1, 9.9);
        onOrange["promotions"] = QJsonArray{QJsonObject{{"promotionType", 1}}};
        ProductModel::instance().init(QJsonArray{
            orangePrice, onOrange, product("maki", 2, 1, 2), product("yellowDish", 3, 5, 6.5),
            product(PlateCategoryEnum::CRIMSON.productId, 4, 0, 7), product("plain", 5, 0, 3),
            product("crimsonDish", 6, 4, 1)});
    }
    // The result of the lookup is dereferenced unchecked, so the id must be in the loaded list.
    double price(const QString& id) { return ProductModel::instance().getById(id)->price; }
    int promotions(const QString& id) {
        return ProductModel::instance().getById(id)->promotions.size();
    }
};

TEST_F(PlatePrices, FullLoadGivesEveryColourItsPriceProductsValues) {
    auto& model = ProductModel::instance();
    // Only colours whose price product was in the full load appear here.
    EXPECT_EQ(ids(model.plateModels()), QStringList({PlateCategoryEnum::ORANGE.productId,
                                                     PlateCategoryEnum::CRIMSON.productId}));
    struct Case {
        const char* id;
        double price;
        int promotions;
    };
    // A colour without price product keeps the own price and loses promotions.
    for (const Case& c : std::vector<Case>{{"sake", 4.5, 1},
                                           {"maki", 4.5, 1},
                                           {"yellowDish", 6.5, 0},
                                           {"plain", 3, 0},
                                           {"crimsonDish", 7, 0}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(price(c.id), c.price);
        EXPECT_EQ(promotions(c.id), c.promotions);
    }
    // Sake has one promotion before and after, so the count alone would not show that its own was
    // replaced. The type does.
    EXPECT_EQ(model.getById("sake")->promotions[0].promotionType,
              model.plateModels()[0]->promotions[0].promotionType);
}

TEST_F(PlatePrices, UpdatesAndTheEventsTheyDispatch) {
    struct Case {
        const char* name;
        QJsonObject row;
        QStringList events;
        std::vector<std::pair<const char*, double>> prices;
    };
    const QString orange = PlateCategoryEnum::ORANGE.productId;
    // In the first case orange goes from 4.5 to 5.25. Its own event comes first, followed by one
    // for each dish that takes the price, sake and maki, in list order. In the third case plain
    // asks for 3.5 but moves to colour 4 and gets the crimson 7, with a single event.
    const std::vector<Case> cases = {
        {"price product of a colour",
         product(orange, 0, 3, 5.25),
         {"product:" + orange, "product:sake", "product:maki"},
         {{"sake", 5.25}, {"maki", 5.25}, {"yellowDish", 6.5}, {"plain", 3}, {"crimsonDish", 7}}},
        {"ordinary product without colour",
         product("plain", 5, 0, 3.5),
         {"product:plain"},
         {{"plain", 3.5}, {"sake", 4.5}}},
        {"product moved onto a colour takes its price",
         product("plain", 5, 4, 3.5),
         {"product:plain"},
         {{"plain", 7}}},
        {"unknown id is appended", product("new", 0, 1, 1), {"product:new"}, {{"new", 4.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloading undoes the previous case. The record is cleared after the load, so that only
        // events from update() are compared.
        loadMenu();
        updates.clear();
        ProductModel::instance().update(c.row);
        EXPECT_EQ(updates, c.events);
        for (const auto& [id, expected] : c.prices) EXPECT_EQ(price(id), expected) << id;
    }
    // This relies on the unknown id being the last case, because the next loadMenu() would remove
    // the appended product.
    EXPECT_EQ(ProductModel::instance().products().back()->id(), "new");
}

TEST_F(PlatePrices, APriceProductArrivingByUpdateIsNoPriceProduct) {
    // The set of price products is fixed by the full load. The yellow one arrives later with price
    // 1, so yellowDish stays at its own 6.5.
    ProductModel::instance().update(product(PlateCategoryEnum::YELLOW.productId, 0, 0, 1));
    EXPECT_EQ(ProductModel::instance().plateModels().size(), 2u);
    EXPECT_EQ(price("yellowDish"), 6.5);
}

TEST_F(PlatePrices, AvailabilityChangesOnlyWhenItDiffers) {
    auto& model = ProductModel::instance();
    // Maki is already available and "nobody" is not in the list; neither call may dispatch an
    // event.
    model.updateAvailability("maki", true);
    model.updateAvailability("nobody", false);
    EXPECT_TRUE(updates.isEmpty());
    model.updateAvailability("maki", false);
    EXPECT_EQ(updates, QStringList({"product:maki"}));
    EXPECT_FALSE(model.getById("maki")->isAvailable);
    EXPECT_TRUE(logContains("*** update availability: maki false"));
}

class CategoryTree : public ModelsTest {
protected:
    // Each row tests one rule of the full load. A missing or null parent makes a top category, but
    // an empty text does not. The others cover a child without products, a third level, an unknown
    // parent, products absent from the product list and a missing isDeleted flag.
    CategoryTree() {
        ProductModel::instance().init(QJsonArray{product("p1", 0), product("p2", 0)});
        QJsonObject noFlag = category("noFlag", QJsonValue::Undefined, 0, {"p1"});
        noFlag.remove("isDeleted");
        CategoryModel::instance().init(QJsonArray{
            category("top2", QJsonValue::Undefined, 2, {"p1"}),
            category("top1", QJsonValue(), 1, {"p1"}, true),
            category("child1b", "top1", 5, {"p2"}),
            category("child1a", "top1", 4, {"p1"}),
            category("emptyChild", "top1", 1, {}),
            category("grandchild", "child1a", 0, {"p1"}),
            category("orphan", "missing", 0, {"p1"}),
            category("blankParent", "", 0, {"p1"}),
            category("onlyGone", "top3", 0, {"gone"}),
            category("top3", QJsonValue::Undefined, 3, {"p1"}, true),
            category("top4", QJsonValue::Undefined, 4, {"gone"}),
            noFlag,
        });
    }
};

TEST_F(CategoryTree, FullLoadBuildsTwoSortedLevels) {
    // The list is flat, with each top category directly followed by its children: top1 (1),
    // child1a (4), child1b (5), then top2 (2). A child without product links is dropped, but
    // onlyGone and top4 stay, because the load does not ask whether a linked product exists.
    EXPECT_EQ(ids(CategoryModel::instance().categories()),
              QStringList({"top1", "child1a", "child1b", "top2", "top3", "onlyGone", "top4"}));
}

TEST_F(CategoryTree, ParentsAndSubcategoriesLeadToAvailableProducts) {
    // The queries are stricter than the load and look the linked products up. Note that top3 is
    // left out although it links p1 itself.
    auto& model = CategoryModel::instance();
    // top3's only child has no product in the list; top4 has none itself.
    EXPECT_EQ(ids(model.getAllParents()), QStringList({"top1", "top2"}));
    EXPECT_EQ(ids(model.getSubcategories("top1")), QStringList({"child1a", "child1b"}));
    EXPECT_TRUE(model.getSubcategories("top3").empty());
}

TEST_F(CategoryTree, UpdatesReadInPlaceOrAppendUnfiltered) {
    auto& model = CategoryModel::instance();
    // The new sort key 99 does not move the row, since an update does not sort again.
    QJsonObject deleted = category("child1a", "top1", 99, {"p1"});
    deleted["isDeleted"] = true;
    model.update(deleted);
    // Marked deleted, it keeps its place and stays a subcategory while it has products.
    EXPECT_EQ(model.categories()[1]->id(), "child1a");
    EXPECT_EQ(ids(model.getSubcategories("top1")), QStringList({"child1a", "child1b"}));
    // A full load would drop this row for its missing flag. An update appends it at the very end,
    // not next to its parent top2.
    QJsonObject noFlag = category("late", "top2", 0, {});
    noFlag.remove("isDeleted");
    model.update(noFlag);
    EXPECT_EQ(model.categories().back()->id(), "late");
    EXPECT_EQ(updates, QStringList({"category:child1a", "category:late"}));
}

TEST_F(ModelsTest, PlatesKeepTheirPlaceFiltersDispatchNothing) {
    auto plate = [](const QString& id, double price) {
        return QJsonObject{{"plateCategoryId", id}, {"price", price}};
    };
    auto& plates = PlateModel::instance();
    // The rows arrive as b, a, c and keep that order. The update of a changes its price in place,
    // and the unknown d goes to the end.
    plates.init(QJsonArray{plate("b", 1), plate("a", 2), plate("c", 3)});
    plates.update(plate("a", 9));
    plates.update(plate("d", 4));
    QStringList order;
    for (const auto& p : plates.plates()) order << p->id;
    EXPECT_EQ(order, QStringList({"b", "a", "c", "d"}));
    EXPECT_EQ(plates.getById("a")->price, 9);
    EXPECT_EQ(updates, QStringList({"plate:a", "plate:d"}));

    auto& filters = FilterModel::instance();
    // The deleted f2 is dropped on loading, so f3 takes index 1. It has no isDeleted flag, which
    // an update accepts.
    filters.init(QJsonArray{QJsonObject{{"filterId", "f1"}, {"isDeleted", false}},
                            QJsonObject{{"filterId", "f2"}, {"isDeleted", true}}});
    filters.update(QJsonObject{{"filterId", "f3"}});
    ASSERT_EQ(filters.models().size(), 2u);
    EXPECT_EQ(filters.models()[1]->id, "f3");
    EXPECT_EQ(filters.getById("f2"), nullptr);
}

}  // namespace

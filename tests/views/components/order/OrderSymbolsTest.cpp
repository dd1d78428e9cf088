/*
 * Builds clips of the order and promotion views from their library symbols and checks that the
 * children their constructors ask for are there. The fixture's constructor fills ProductModel and
 * CategoryModel first, because the factories in cases() fetch their product and category from
 * those models when they run. One test walks the cases; the other puts a poorer symbol into the
 * library and expects a SymbolError from the constructor.
 */
#include "support/OrderFixture.h"

#include "platform/library/Library.h"
#include "views/components/order/CategoryItem.h"
#include "views/components/order/OrderWidget.h"
#include "views/components/order/ProductConfirm.h"
#include "views/components/order/ProductDetail.h"
#include "views/components/order/ProductItem.h"
#include "views/components/promotions/Promotion.h"
#include "views/components/promotions/PromotionPager.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace data;
using namespace views;

namespace {

using platform::library::Library;
using platform::library::SymbolClip;
using platform::library::SymbolError;
using testsupport::OrderTest;

class OrderSymbolsTest : public OrderTest {
protected:
    OrderSymbolsTest() {
        // A product with a running promotion, so the detail builds its pager too.
        QJsonObject row = product(u"p1"_s);
        row["promotions"] =
            QJsonArray{promotion(u"2020-01-01T00:00:00"_s, u"2099-01-01T00:00:00"_s)};
        ProductModel::instance().init(QJsonArray{row});
        CategoryModel::instance().init(QJsonArray{category(u"c1"_s, {"p1"})});
    }
    ProductPtr productP1() const { return ProductModel::instance().getById(u"p1"_s); }

    struct Case {
        QString symbol;
        // A factory rather than a finished clip, so that the constructor runs inside the test's
        // try block and its SymbolError can be tied to the case.
        std::function<std::shared_ptr<SymbolClip>()> make;
    };
    std::vector<Case> cases() {
        return {
            {"mcCategoryItem",
             [] {
                 return std::make_shared<CategoryItem>(CategoryModel::instance().getById(u"c1"_s));
             }},
            {"mcProductItem", [this] { return std::make_shared<ProductItem>(productP1()); }},
            {"mcOrderWidget", [] { return std::make_shared<OrderWidget>(4.5, 1); }},
            {"mcProductConfirm", [] { return std::make_shared<ProductConfirm>([] {}); }},
            {"mcProductPromotion",
             [this] { return std::make_shared<Promotion>(0, productP1()->promotions.first()); }},
            {"mcPromotionPager",
             [this] { return std::make_shared<PromotionPager>(productP1()->promotions); }},
            {"mcProductDetail", [this] { return std::make_shared<ProductDetail>(productP1(), 1); }},
        };
    }
};

// Each class finds its children by name and kind as it is built, and throws
// naming the missing one; building every class from its symbol checks them all.
TEST_F(OrderSymbolsTest, EveryChildAnOrderClassAsksForIsInItsSymbol) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.symbol.toStdString());
        // A missing symbol ends the whole test here, while a missing child below is only recorded,
        // so one run reports the broken classes together.
        ASSERT_TRUE(Library::instance().has(c.symbol));
        std::shared_ptr<SymbolClip> clip;
        try {
            clip = c.make();
        } catch (const SymbolError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        EXPECT_EQ(clip->symbolName(), c.symbol);
    }
    // Read after the loop, so it also catches problems that the library noted without a
    // constructor throwing.
    EXPECT_EQ(Library::instance().errors(), QStringList())
        << Library::instance().errors().join("\n").toStdString();
}

// The check above catches a symbol that lost a child its class asks for.
TEST_F(OrderSymbolsTest, ASymbolWithoutAChildItsClassAsksForFailsNamingBoth) {
    // Takes the place of the symbol of the same name. Both buttons are kept, so the text field is
    // the one child left for the constructor to miss.
    Library::instance().addSymbol(
        QJsonObject{{"name", "mcOrderWidget"},
                    {"children", QJsonArray{QJsonObject{{"name", "btnRemove"}, {"type", "sprite"}},
                                            QJsonObject{{"name", "btnAdd"}, {"type", "sprite"}}}}});
    try {
        OrderWidget widget(4.5, 1);
        // Reached only if the constructor did not throw.
        FAIL() << "built without tfOrderInfo";
    } catch (const SymbolError& e) {
        EXPECT_STREQ(e.what(), "symbol mcOrderWidget has no child tfOrderInfo");
    }
}

}  // namespace

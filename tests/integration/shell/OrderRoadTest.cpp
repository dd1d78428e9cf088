// The order road end to end: the kiosk binary against the stand-in back-end,
// driven through its control channel. A guest opens the menu, chooses to
// order, goes down to a product, orders two and a plate tag opens its product.
#include "support/BackendProcess.h"
#include "support/KioskFixture.h"

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QSet>

#include <functional>
#include <optional>

using namespace std::chrono_literals;

namespace {

class OrderRoadTest : public testsupport::KioskTest {
protected:
    // A tile of a grid by the text of one of its fields ("NIGIRI", "Sake Nigiri 2 Stück").
    static std::function<bool(const QJsonObject&)> tileShowing(const QString& type,
                                                               const QString& text) {
        return [type, text](const QJsonObject& o) {
            if (o.value("type").toString() != type) return false;
            for (const QJsonValue& c : o.value("children").toArray())
                if (c.toObject().value("text").toString().startsWith(text)) return true;
            return false;
        };
    }
    // Opens the menu and chooses the order action; returns once the grid is there.
    void openOrderMenu() {
        auto button = waitForNode(named("mcMenuOpen"), 60000ms);
        ASSERT_TRUE(button);
        ASSERT_TRUE(tap(button->stage));
        auto order = waitForNode(named("action_1"));
        ASSERT_TRUE(order);
        // Past the wheel's opening; the order arm points left from the turning point.
        ASSERT_TRUE(ask("wait 2000").value("ok").toBool());
        ASSERT_TRUE(tap(order->stage + QPointF(-520, 0)));
        ASSERT_TRUE(waitForNode(tileShowing("CategoryItem", "NIGIRI")));
    }
    void tapTile(const QString& type, const QString& text, QPointF inside = {154, 110}) {
        auto tile = waitForNode(tileShowing(type, text));
        ASSERT_TRUE(tile) << text.toStdString();
        ASSERT_TRUE(tap(tile->stage + inside));
    }
    // The first product of a category as the menu lists it: its first link to
    // a product that the catalogue holds and has not deleted.
    static QString firstProductOf(const QString& categoryName) {
        const QString dir = testsupport::BackendProcess::sampleDataDir() + "/catalogue/";
        auto read = [&](const char* file) {
            QFile f(dir + file);
            f.open(QIODevice::ReadOnly);
            return QJsonDocument::fromJson(f.readAll()).array();
        };
        QSet<QString> held;
        for (const QJsonValue& p : read("products.json"))
            if (!p.toObject().value("isDeleted").toBool(true))
                held.insert(p.toObject().value("productId").toString());
        for (const QJsonValue& c : read("categories.json")) {
            bool match = false;
            for (const QJsonValue& l : c.toObject().value("categoryLanguages").toArray())
                match |= l.toObject().value("name").toString() == categoryName;
            if (!match) continue;
            for (const QJsonValue& link : c.toObject().value("products").toArray()) {
                const QString id = link.toObject().value("productId").toString();
                if (held.contains(id)) return id;
            }
        }
        return {};
    }
};

TEST_F(OrderRoadTest, OrderTwoOfAProductThenAPlateTagShowsItsProductOverEverything) {
    writeGoodSettings();
    startKiosk();
    openOrderMenu();
    snapTo("category-page.png");

    // A category with subcategories, then one of its subcategories.
    tapTile("CategoryItem", "NIGIRI");
    auto title = waitForNode([](const QJsonObject& o) {
        return o.value("name").toString() == "tfPageTitle" &&
               o.value("text").toString() == "Nigiri";
    });
    ASSERT_TRUE(title);
    tapTile("CategoryItem", "FISCH");
    ASSERT_TRUE(waitForNode(named("productItem_0")));
    snapTo("products-grid.png");

    // A product, two of it, ordered.
    tapTile("ProductItem", "Sake Nigiri");
    auto add = waitForNode([](const QJsonObject& o) {
        if (o.value("name").toString() != "mcOrderWidget" || !o.value("visible").toBool())
            return false;
        return true;
    });
    ASSERT_TRUE(add);
    const QPointF widget = add->stage;
    ASSERT_TRUE(tap(widget + QPointF(396 - 32, 32)));  // btnAdd
    auto caption = waitForNode([](const QJsonObject& o) {
        return o.value("name").toString() == "tfOrderInfo" &&
               o.value("text").toString().startsWith("BESTELLEN 2 x ");
    });
    ASSERT_TRUE(caption);
    ASSERT_TRUE(tap(widget + QPointF(198, 32)));  // the order button

    QJsonArray orders;
    waitFor([&] {
        orders = backend.requestsOf("Orders");
        return !orders.isEmpty();
    });
    ASSERT_EQ(orders.size(), 1);
    const QJsonObject body =
        QJsonDocument::fromJson(orders[0].toObject().value("body").toString().toUtf8()).object();
    const QJsonArray items = body.value("orderItems").toArray();
    ASSERT_EQ(items.size(), 1) << orders[0].toObject().value("body").toString().toStdString();
    EXPECT_EQ(items[0].toObject().value("productId").toString(), firstProductOf("Fisch"));
    EXPECT_EQ(items[0].toObject().value("quantity").toInt(), 2);
    // The confirmation has closed the detail.
    waitFor([&] { return !find(ask("tree").value("tree").toObject(), named("mcProductDetail")); });

    // A plate tag: its product page lies over every page on the top level.
    ASSERT_TRUE(ask("tag 043A0000190380").value("ok").toBool());
    auto page = waitForNode(named("productPage"));
    ASSERT_TRUE(page);
    const QJsonArray top = ask("tree").value("tree").toObject().value("children").toArray();
    int pageAt = -1, categoryAt = -1;
    for (int i = 0; i < top.size(); ++i) {
        const QString type = top[i].toObject().value("type").toString();
        if (top[i].toObject().value("name").toString() == "productPage") pageAt = i;
        if (type == "CategoryPage") categoryAt = i;
    }
    ASSERT_GE(pageAt, 0);
    EXPECT_GT(pageAt, categoryAt);
    EXPECT_TRUE(waitForNode(tileShowing("ProductDetail", "Sake Nigiri")));
    EXPECT_TRUE(alerts().isEmpty());
}

// Run with DORV_SCREENS_DIR set, it writes the product detail with a running
// promotion there (the other two pictures come with the road above).
TEST_F(OrderRoadTest, ProductDetailWithARunningPromotion) {
    if (qgetenv("DORV_SCREENS_DIR").isEmpty()) GTEST_SKIP() << "DORV_SCREENS_DIR not set";
    writeGoodSettings();
    startKiosk();
    openOrderMenu();
    tapTile("CategoryItem", "BOXEN & PLATTEN");
    ASSERT_TRUE(waitForNode(named("productItem_0")));
    tapTile("ProductItem", "Korvel's Box L");
    ASSERT_TRUE(waitForNode(named("mcPromotionPager")));
    ASSERT_TRUE(waitForNode(
        [](const QJsonObject& o) { return o.value("name").toString().startsWith("bmp_"); }));
    snapTo("product-detail.png");
}

}  // namespace

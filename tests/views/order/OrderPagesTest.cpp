/*
 * Puts the category, product list and single product pages on a stage and works them by taps and
 * drags at pixel positions, so layout, hit testing, scrolling and events are checked together. The
 * models are filled first, then a page is added, and frames have to pass before it has content:
 * tiles after one, the scroller after two. A category page either sends an event for subcategories
 * or opens a products overlay, which in turn opens a detail; the back button and the cover undo
 * one level at a time.
 */
#include "support/OrderFixture.h"

#include "core/enum/ActionEnum.h"
#include "core/event/AppEvent.h"
#include "core/event/CategoryEvent.h"
#include "platform/display/Stage.h"
#include "views/components/order/CategoryItem.h"
#include "views/components/order/OrderWidget.h"
#include "views/components/order/ProductDetail.h"
#include "views/components/order/ProductItem.h"
#include "views/order/CategoryPage.h"
#include "views/order/CategoryProductsPage.h"
#include "views/order/ProductPage.h"

using namespace core;
using namespace data;
using namespace views;
using namespace std::chrono_literals;

namespace {

using testsupport::OrderTest;

// A tile's centre on the stage, for a grid whose list top is 135.
QPointF tileCentre(std::size_t index, double rowStep, double tileHeight) {
    // Four columns 313 apart, starting at 16, with 154 as half a tile's width. Index 5 with a row
    // step of 256 and a height of 236 is column 1, row 1: x = 16 + 313 + 154 = 483, y = 135 + 256
    // + 118 = 509. Valid only while the list is not scrolled.
    return {16 + (index % 4) * 313 + 154.0, 135 + (index / 4) * rowStep + tileHeight / 2};
}

class OrderPagesTest : public OrderTest {
protected:
    void SetUp() override {
        QJsonArray products;
        for (int i = 1; i <= 9; ++i) products.append(product("p" + QString::number(i)));
        // Loaded before menu() is called, since its categories link these products by id.
        ProductModel::instance().init(products);
    }
    // `n` top-level categories with products, and "drinks" with two subcategories.
    void menu(int n) {
        QJsonArray rows;
        // The order values start at 10 and drinks has 1, so drinks is tile 0 and c0 is tile 1
        // although the rows are appended the other way round.
        for (int i = 0; i < n; ++i)
            rows.append(category("c" + QString::number(i), {"p1", "p2", "p3", "p4", "p5"}, {},
                                 false, i + 10));
        rows.append(category("drinks", {"p1"}, {}, true, 1));
        rows.append(category("hot", {"p6"}, "drinks", false, 1));
        rows.append(category("cold", {"p7"}, "drinks", false, 2));
        CategoryModel::instance().init(rows);
    }
    // The wait covers the frames in which the page builds its tiles and scroller; a tap made
    // earlier would find nothing to hit.
    template <class Page>
    std::shared_ptr<Page> show(std::shared_ptr<Page> page) {
        stage->addChild(page);
        advance(100ms);
        return page;
    }
    void tap(QPointF p) { stage->tap(p); }
    void flick(double fromY, double toY) {
        stage->pointerDown({640, fromY});
        // From 700 to 300 the moves land on 620, 540, 460, 380 and 300, one every 16 ms. The
        // pointer is released without a pause, so the list keeps the speed and is thrown.
        for (int i = 1; i <= 5; ++i) {
            advance(16ms);
            stage->pointerMove({640, fromY + (toY - fromY) * i / 5});
        }
        stage->pointerUp({640, toY});
    }
    // Turns tile rows into the container positions that bring each row to the list's top at 135.
    // Tiles of one row share a y and follow each other, so comparing with the last entry is enough
    // to drop repeats: y of 0, 256 and 512 gives 135, -121 and -377.
    static std::vector<double> snapsOf(const std::vector<std::shared_ptr<CategoryItem>>& tiles) {
        std::vector<double> ys;
        for (const auto& t : tiles)
            if (ys.empty() || ys.back() != 135 - t->y()) ys.push_back(135 - t->y());
        return ys;
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::vector<std::pair<QString, bool>> categoryEvents;
    // Declared after stage and categoryEvents, so it is destroyed before both.
    platform::Scope listeners;

    void watchCategoryEvents() {
        stage->on<CategoryEvent>(
            listeners, CategoryEvent::SHOW_SUBCATEGORIES,
            [this](CategoryEvent& e) { categoryEvents.emplace_back(e.id(), e.backAction()); });
    }
};

TEST_F(OrderPagesTest, RowsAndSnapPointsForFourFiveAndNineCategories) {
    const std::vector<std::pair<int, std::vector<double>>> cases = {
        {3, {135}},              // three plus drinks: one row
        {4, {135, -121}},        // five
        {8, {135, -121, -377}},  // nine
    };
    for (const auto& [n, rows] : cases) {
        menu(n);
        auto page = std::make_shared<CategoryPage>();
        stage->addChild(page);
        EXPECT_TRUE(page->tiles().empty());
        advance(20ms);  // one frame: the tiles
        ASSERT_EQ(page->tiles().size(), std::size_t(n + 1));
        // Picks tile 4, the first of the second row, where there is one; with only four tiles the
        // index wraps to 0. Both sit in the first column, at x = 16.
        EXPECT_EQ(page->tiles()[4 % (n + 1)]->x(), 16 + (4 % (n + 1) % 4) * 313);
        EXPECT_EQ(snapsOf(page->tiles()), rows);
        advance(20ms);  // two frames: the scroller
        ASSERT_NE(page->mcContainer, nullptr);
        EXPECT_EQ(page->mcContainer->y(), 135);
        EXPECT_TRUE(page->mcLogo()->visible());
        EXPECT_FALSE(page->btnBack()->visible());
        EXPECT_TRUE(page->tiles()[0]->isSelected());
        // The page leaves the stage before the next pass refills the category model.
        stage->removeChild(page);
    }
}

TEST_F(OrderPagesTest, SubcategoriesAndTheBackRoad) {
    menu(2);
    watchCategoryEvents();
    auto top = show(std::make_shared<CategoryPage>());
    ASSERT_EQ(top->tiles()[0]->id(), "drinks");
    // drinks has subcategories, so the page only reports the choice. Swapping pages is left to the
    // listener, which the test plays by hand with the id and flag from the event.
    tap(tileCentre(0, 256, 236));
    ASSERT_EQ(categoryEvents.size(), 1u);
    EXPECT_EQ(categoryEvents[0], std::make_pair(QString("drinks"), false));
    stage->removeChild(top);

    auto sub = show(std::make_shared<CategoryPage>("drinks", false));
    EXPECT_TRUE(sub->btnBack()->visible());
    EXPECT_EQ(sub->tfPageTitle()->text(), "Kat drinks");
    EXPECT_EQ(sub->tiles().size(), 2u);
    // Hits the back button. The event carries the id of the page's own category, not its parent's,
    // together with the back flag.
    tap({40, 40});
    ASSERT_EQ(categoryEvents.size(), 2u);
    EXPECT_EQ(categoryEvents[1], std::make_pair(QString("drinks"), true));
    stage->removeChild(sub);

    // Built from that back event: drinks has no parent, so the same id now leads to the top level
    // instead of its subcategories.
    auto back = show(std::make_shared<CategoryPage>("drinks", true));
    EXPECT_TRUE(back->mcLogo()->visible());
    EXPECT_FALSE(back->btnBack()->visible());
    EXPECT_FALSE(back->tfPageTitle()->visible());
    QStringList ids;
    for (const auto& t : back->tiles()) ids << t->id();
    EXPECT_EQ(ids, (QStringList{"drinks", "c0", "c1"}));
}

TEST_F(OrderPagesTest, SelectedTileAfterTapsAndAfterClosingTheOverlay) {
    menu(3);
    auto page = show(std::make_shared<CategoryPage>());
    // Tapping the selected tile: it dims and lights again three frames later.
    tap(tileCentre(1, 256, 236));
    auto c0 = page->tiles()[1];
    EXPECT_FALSE(page->tiles()[0]->isSelected());
    // c0 has no subcategories, so its products open over the page and no event is needed.
    ASSERT_NE(page->productsPage(), nullptr);
    EXPECT_FALSE(c0->isSelected());
    advance(60ms);
    EXPECT_TRUE(c0->isSelected());

    // The overlay's back button runs its callback: the first tile lights again.
    auto overlay = page->productsPage();
    advance(100ms);
    ASSERT_EQ(overlay->tiles().size(), 5u);
    tap({40, 40});
    EXPECT_EQ(page->productsPage(), nullptr);
    // The local pointer keeps the overlay alive after the page has let go of it, so that its
    // missing parent can be checked.
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_FALSE(c0->isSelected());
    advance(60ms);
    EXPECT_TRUE(page->tiles()[0]->isSelected());
    EXPECT_FALSE(c0->isSelected());
}

TEST_F(OrderPagesTest, ProductGridDetailAndTheSelectedTileAfterClosing) {
    QJsonObject vegan = product("p2");
    vegan["isVegan"] = true;
    // Done before the page is built, so the tile is made with its icon. p2 is second in c0, hence
    // tile 1 below.
    ProductModel::instance().update(vegan);
    menu(3);
    auto page = show(std::make_shared<CategoryPage>());
    tap(tileCentre(1, 256, 236));
    auto overlay = page->productsPage();
    advance(100ms);
    ASSERT_EQ(overlay->tiles().size(), 5u);
    EXPECT_EQ(overlay->tiles()[4]->name(), "productItem_4");
    // Product rows are 300 apart against 256 for categories, which is why the taps on this grid
    // use other steps.
    EXPECT_EQ(overlay->tiles()[4]->y(), 300);
    EXPECT_TRUE(overlay->tiles()[0]->isSelected());

    tap(tileCentre(1, 300, 280));
    auto tile = overlay->tiles()[1];
    ASSERT_NE(overlay->detail(), nullptr);
    EXPECT_FALSE(overlay->tiles()[0]->isSelected());
    EXPECT_FALSE(tile->isSelected());
    advance(2000ms);
    // With the detail fully open the icon hangs on it; after closing it is looked up on the tile
    // again.
    EXPECT_NE(overlay->detail()->getChildByName("bmp_vegan"), nullptr);

    // Closing by the cover: the tapped tile is selected, its lit icon back on it.
    tap({100, 400});
    // Closing by the cover is animated and needs this time, unlike the back button further down,
    // which is checked without any wait.
    advance(600ms);
    EXPECT_EQ(overlay->detail(), nullptr);
    EXPECT_TRUE(tile->isSelected());
    EXPECT_NE(tile->getChildByName("bmp_vegan"), nullptr);

    // The back button over an open detail removes it at once.
    tap(tileCentre(2, 300, 280));
    ASSERT_NE(overlay->detail(), nullptr);
    tap({40, 40});
    EXPECT_EQ(overlay->detail(), nullptr);
    EXPECT_TRUE(overlay->tiles()[2]->isSelected());
    // The first back tap took away only the detail. The overlay stays, and a second tap would be
    // needed to leave it.
    EXPECT_EQ(page->productsPage(), overlay);
}

TEST_F(OrderPagesTest, AHugeCategoryBuildsOnlyTheTilesInView) {
    constexpr int kProducts = 50000;
    QJsonArray products;
    QStringList ids;
    for (int i = 0; i < kProducts; ++i) {
        products.append(product("q" + QString::number(i)));
        ids << "q" + QString::number(i);
    }
    ProductModel::instance().init(products);
    CategoryModel::instance().init(QJsonArray{category("big", ids)});
    auto page = show(std::make_shared<CategoryProductsPage>("big"));
    // Three rows in view and a row's margin: a screenful, not 50,000 tiles.
    const std::size_t built = page->tiles().size();
    // Twelve tiles are three rows of four, 24 are six rows.
    EXPECT_GE(built, 12u);
    EXPECT_LE(built, 24u);
    EXPECT_EQ(page->productCount(), std::size_t(kProducts));
    // The height covers the whole category, built or not: 12,500 rows of 300, or 3,750,000.
    // Scrolling depends on that although few tiles exist.
    EXPECT_EQ(page->listHeight(), (kProducts / 4) * 300.0);
    EXPECT_TRUE(page->tiles().front()->isSelected());

    // Dragged down the list, tiles further on are built and the first go.
    stage->pointerDown({640, 700});
    // Thirty moves of 20 px push the content up by 600, two whole rows, which is enough for the
    // top row to leave the margin.
    for (int y = 680; y >= 100; y -= 20) {
        advance(16ms);
        stage->pointerMove({640, double(y)});
    }
    EXPECT_LE(page->tiles().size(), 24u);
    EXPECT_GT(page->tiles().front()->y(), 0) << "the top rows were given back";
    stage->pointerUp({640, 100});
    advance(3000ms);
    EXPECT_LE(page->tiles().size(), 24u);
    // The offset must be a whole number of rows: at y = -765 it is -900, and round(900 / 300) = 3
    // gives -900 back.
    EXPECT_EQ(page->mcContainer->y() - 135, -300 * std::round((135 - page->mcContainer->y()) / 300))
        << "the throw still ends on a row";

    // A tap on a tile in view opens its own product.
    const double y = page->mcContainer->y();
    // The row now at the top of the list. At y = -765 it is row 3, whose first product is q12.
    // tiles() cannot be indexed with that number, as it holds only the tiles built.
    const auto row = std::size_t(std::round((135 - y) / 300));
    tap({16 + 154.0, 135 + 140.0});
    ASSERT_NE(page->detail(), nullptr);
    EXPECT_EQ(page->detail()->product()->id(), "q" + QString::number(row * 4));
}

TEST_F(OrderPagesTest, TapsDuringAThrowAreIgnoredButTheBackButtonAnswers) {
    menu(8);
    auto page = show(std::make_shared<CategoryPage>());
    flick(700, 300);
    // Enum values here are single objects, compared by address. The throw must still be running,
    // or the tap below would prove nothing.
    ASSERT_NE(page->flingPhase(), &FlingPhaseEnum::ENDED);
    tap(tileCentre(1, 256, 236));
    EXPECT_EQ(page->productsPage(), nullptr);
    advance(3000ms);
    EXPECT_EQ(page->flingPhase(), &FlingPhaseEnum::ENDED);
    // The throw ended on a snap point.
    const double y = page->mcContainer->y();
    // Eight categories plus drinks make nine tiles in three rows, hence three possible resting
    // places.
    EXPECT_TRUE(y == 135 || y == -121 || y == -377) << y;
}

TEST_F(OrderPagesTest, UnavailableProductKeepsItsTileAndUpdatesReachTheGrid) {
    menu(3);
    auto page = show(std::make_shared<CategoryPage>());
    tap(tileCentre(1, 256, 236));
    auto overlay = page->productsPage();
    advance(100ms);
    // No time passes before the checks, so the update has to reach the tile within this call. p3
    // is the third product of c0.
    ProductModel::instance().updateAvailability("p3", false);
    ASSERT_EQ(overlay->tiles().size(), 5u);
    EXPECT_FALSE(overlay->tiles()[2]->getChildByName("tfPrice")->visible());
    EXPECT_TRUE(overlay->tiles()[2]->getChildByName("mcIconUnavailable")->visible());
}

TEST_F(OrderPagesTest, ProductPageBackButtonVersusClosingItsDetail) {
    menu(1);
    std::vector<const ActionEnum*> actions;
    stage->on<AppEvent>(listeners, AppEvent::ACTION_SELECTED,
                        [&](AppEvent& e) { actions.push_back(e.action()); });
    // this-> is required: inside its own initialiser the name product already means the new
    // variable, which hides the fixture's function.
    auto product = std::make_shared<Product>(this->product("p1"));
    auto page = std::make_shared<ProductPage>(product);
    int backs = 0;
    page->setCallback([&](ProductPage& p) {
        ++backs;
        // The page does not leave the stage by itself here, the callback does it. The test's own
        // pointer keeps the page alive while its callback runs.
        stage->removeChild(&p);
    });
    stage->addChild(page);
    EXPECT_EQ(page->name(), "productPage");
    advance(20ms);
    EXPECT_EQ(page->detail(), nullptr);
    advance(20ms);
    ASSERT_NE(page->detail(), nullptr);
    advance(2000ms);
    // Without the second constructor argument the order widget is either detached or hidden, and
    // both count.
    EXPECT_FALSE(page->detail()->orderWidget()->parent() &&
                 page->detail()->orderWidget()->visible());
    tap({40, 40});
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(page->parent(), nullptr);

    // With true the order widget shows. This page gets no callback, so what follows happens on the
    // page's own account.
    auto second = std::make_shared<ProductPage>(product, true);
    stage->addChild(second);
    advance(2000ms);
    EXPECT_TRUE(second->detail()->orderWidget()->visible());
    tap({100, 400});  // the cover
    advance(600ms);
    ASSERT_EQ(actions.size(), 1u);
    // Closing the detail by the cover sends the ORDER action and takes the page off the stage,
    // where the back button sent no action and ran the callback.
    EXPECT_EQ(actions[0], &ActionEnum::ORDER);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(backs, 1);
}

}  // namespace

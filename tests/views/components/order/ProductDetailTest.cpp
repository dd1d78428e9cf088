/*
 * Drives the product detail on a stage with a controlled clock: it opens, is tapped, follows model
 * changes and closes. A test calls open(), which loads one product into ProductModel and puts a
 * new detail on the stage, then moves time with advance() and taps at stage coordinates. The
 * detail's CLOSE events are counted in closes. Orders are followed further, into OrderManager and
 * on to the HTTP request, and the last tests cover the promotion layout and its pager.
 */
#include "support/OrderFixture.h"

#include "core/enum/FoodInfoEnum.h"
#include "data/OrderManager.h"
#include "platform/display/Stage.h"
#include "views/components/order/FoodIcons.h"
#include "views/components/order/OrderWidget.h"
#include "views/components/order/ProductDetail.h"
#include "views/components/promotions/PromotionPager.h"

using namespace data;
using namespace views;
using namespace std::chrono_literals;

namespace {

using testsupport::OrderTest;

// The order widget's parts in frame 1 (y 627) and frame 2 (y 670).
constexpr double kRemoveX = 474, kAddX = 806, kOrderX = 640;

class ProductDetailTest : public OrderTest {
protected:
    // Replaces the model's content with this single row, so the detail finds its product by the
    // row's own id. A detail from an earlier open() is not taken off the stage, and closes is not
    // set back to 0: a test that opens twice goes on counting from the old value.
    std::shared_ptr<ProductDetail> open(const QJsonObject& row) {
        ProductModel::instance().init(QJsonArray{row});
        detail = std::make_shared<ProductDetail>(
            ProductModel::instance().getById(row["productId"].toString()), 1);
        detail->addEventListener(ProductDetail::CLOSE, [this](platform::Event&) { ++closes; });
        stage->addChild(detail);
        return detail;
    }
    void tap(double x, double y) { stage->tap({x, y}); }
    // The height at which a tap meets the widget, 32 px below its top edge: 659 in frame 1 and 702
    // in frame 2. It is worked out at each call, since the frame can change while the detail is
    // open.
    double widgetY() const { return detail->currentFrame() == 2 ? 670 + 32 : 627 + 32; }
    // Asks for both parent and visibility, because a widget that is off the detail may still have
    // its visible flag set.
    bool widgetShown() const {
        return detail->orderWidget()->parent() == detail.get() && detail->orderWidget()->visible();
    }
    QString caption() const {
        return detail->orderWidget()->childAs<platform::TextField>("tfOrderInfo")->text();
    }
    static QJsonObject withPromotions(QJsonObject row, const QJsonArray& promotions) {
        row["promotions"] = promotions;
        return row;
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<ProductDetail> detail;
    int closes = 0;
};

// These windows suit a clock between the end of the second and the start of the third: the first
// is then running, the second is over and the third is still to come. Moving the fixture's clock
// out of that gap would change the page counts expected below.
const QString kRunFrom = "2024-03-01T00:00:00", kRunTo = "2024-03-10T18:30:00";
const QString kEndedFrom = "2024-02-01T00:00:00", kEndedTo = "2024-03-01T00:00:00";
const QString kComingFrom = "2024-03-06T08:00:00", kComingTo = "2024-03-07T20:00:00";

TEST_F(ProductDetailTest, OpensThenTheWidgetAtPointSixAndFoodIconsAtOnePointFive) {
    open(product("a"));
    EXPECT_EQ(detail->currentFrame(), 1);
    EXPECT_EQ(detail->getChildByName("pictureBox")->y(), 110);
    advance(550ms);
    // At 0.55 s the widget is still missing; the next step brings the clock to 0.7 s, past the
    // mark at 0.6 s.
    EXPECT_FALSE(widgetShown());
    advance(150ms);
    EXPECT_TRUE(widgetShown());
    EXPECT_EQ(detail->orderWidget()->x(), 442);
    EXPECT_EQ(detail->orderWidget()->y(), 627);
    EXPECT_DOUBLE_EQ(detail->getChildByName("mcCover")->alpha(), 0.8);
    // 1.2 s after opening, by which time the description has faded in fully.
    advance(500ms);
    EXPECT_DOUBLE_EQ(detail->getChildByName("tfDescription")->alpha(), 1);
    EXPECT_EQ(detail->childAs<platform::TextField>("tfProduct")->text(), "Name a 2 Stück");
    EXPECT_EQ(caption(), "BESTELLEN 1 x 4.50");
}

TEST_F(ProductDetailTest, FoodIconsStandCentredByCount) {
    // The positions follow the order of foodInfo(), not the order from left to right. With 48 px
    // icons 60 px apart the row is centred on x 640: two icons span 586 to 694. Three icons are
    // placed middle first, then left, then right, hence 616, 556, 676.
    const std::vector<std::pair<QStringList, std::vector<double>>> cases = {
        {{"isVegan"}, {616}},
        {{"isVegan", "isVegeterian"}, {586, 646}},
        {{"isGlutenFree", "isLactoseFree", "isVegan"}, {616, 556, 676}},
        {{"isGlutenFree", "isLactoseFree", "isVegan", "isVegeterian"}, {526, 586, 646, 706}},
    };
    for (const auto& [flags, xs] : cases) {
        QJsonObject row = product("a");
        for (const QString& flag : flags) row[flag] = true;
        open(row);
        // 1.4 s is just short of the icons' mark at 1.5 s; the 200 ms after the check lead past
        // it.
        advance(1400ms);
        const auto food = detail->product()->foodInfo();
        EXPECT_EQ(detail->getChildByName("bmp_" + food[0]->name), nullptr);
        advance(200ms);
        for (int i = 0; i < food.size(); ++i) {
            auto icon = detail->getChildByName("bmp_" + food[i]->name);
            ASSERT_NE(icon, nullptr) << food[i]->name.toStdString();
            EXPECT_EQ(icon->x(), xs[i]);
            EXPECT_EQ(icon->y(), 560);
            EXPECT_DOUBLE_EQ(icon->width(), 48);
        }
        // Clears the stage for the next case, since open() leaves the former detail where it is.
        stage->removeChild(detail);
    }
}

TEST_F(ProductDetailTest, CoverTappedBeforePointSixClosesBackwardsWithoutWidgetOrIcons) {
    QJsonObject row = product("a");
    row["isVegan"] = true;
    open(row);
    advance(300ms);
    tap(100, 100);
    EXPECT_EQ(closes, 0);
    advance(100ms);
    EXPECT_EQ(closes, 0);
    // 0.3 s of timeline at 2.5 times its speed: 0.12 s.
    advance(50ms);
    EXPECT_EQ(closes, 1);
    // Runs well past the marks at 0.6 s and 1.5 s, to show that the close also cancels the steps
    // that were still waiting, and that CLOSE is not sent twice.
    advance(2000ms);
    EXPECT_FALSE(widgetShown());
    EXPECT_EQ(detail->getChildByName("bmp_vegan"), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_NEAR(detail->getChildByName("mcCover")->alpha(), 0, 1e-9);
}

TEST_F(ProductDetailTest, ClosingAfterOpeningTakesPointFourFourSeconds) {
    open(product("a"));
    advance(2000ms);
    tap(100, 100);
    // The widget goes at the tap itself, not when the closing movement ends, so no order can be
    // placed meanwhile.
    EXPECT_FALSE(widgetShown());
    // The two steps enclose the end of the close: nothing at 0.42 s, done by 0.47 s. At 2.5 times
    // the speed, 0.44 s plays back 1.1 s of timeline.
    advance(420ms);
    EXPECT_EQ(closes, 0);
    advance(50ms);
    EXPECT_EQ(closes, 1);
    // A tap on the column is no tap on the cover.
    open(product("b"));
    advance(2000ms);
    tap(640, 200);
    advance(1000ms);
    EXPECT_EQ(closes, 1);
}

TEST_F(ProductDetailTest, QuantityTapsAndOrderReachTheBasketAndTheBackEnd) {
    open(product("a"));
    advance(2000ms);
    // The quantity stands at 1 and does not go below it, so this tap changes nothing.
    tap(kRemoveX, widgetY());
    EXPECT_EQ(detail->orderWidget()->orderedQuantity(), 1u);
    for (int i = 0; i < 10; ++i) tap(kAddX, widgetY());
    EXPECT_EQ(detail->orderWidget()->orderedQuantity(), 11u);
    // 1 + 10 taps make 11, and 11 x 4.50 is 49.50. Nine taps on remove then lead to 2 and 9.00.
    EXPECT_EQ(caption(), "BESTELLEN 11 x 49.50");
    for (int i = 0; i < 9; ++i) tap(kRemoveX, widgetY());
    EXPECT_EQ(caption(), "BESTELLEN 2 x 9.00");

    // The line is in the basket as soon as the order is tapped; it does not wait for the
    // confirmation to finish.
    tap(kOrderX, widgetY());
    ASSERT_NE(detail->getChildByName("mcProductConfirm"), nullptr);
    ASSERT_EQ(OrderManager::instance().lines().size(), 1);
    EXPECT_EQ(OrderManager::instance().lines()[0].productId, "a");
    EXPECT_EQ(OrderManager::instance().lines()[0].quantity, 2);
    // The widget takes no taps while the confirmation runs.
    tap(kAddX, widgetY());
    tap(kOrderX, widgetY());
    EXPECT_EQ(detail->orderWidget()->orderedQuantity(), 2u);
    EXPECT_EQ(OrderManager::instance().lines()[0].quantity, 2);

    advance(2200ms);
    EXPECT_EQ(closes, 0);
    // The confirmation closes the detail by itself between 2.2 s and 2.3 s after the order.
    advance(100ms);
    EXPECT_EQ(closes, 1);
    // Five seconds after the addition the basket goes out.
    advance(2600ms);
    // 2.2 + 0.1 + 2.6 makes 4.9 s since the order, so the basket must not have gone out yet. Other
    // requests are allowed here, which is why the URL is looked at and not just the number of
    // calls.
    EXPECT_TRUE(http->calls().empty() || !http->last().request.url.contains("Orders"));
    advance(200ms);
    ASSERT_FALSE(http->calls().empty());
    EXPECT_TRUE(http->last().request.url.endsWith("/api/Orders"));
}

TEST_F(ProductDetailTest, PriceChangeWhileOpenChangesTheTotalNotTheQuantity) {
    open(product("a"));
    advance(2000ms);
    tap(kAddX, widgetY());
    ProductModel::instance().update(product("a", 3.1));
    // Has to follow the model's update, as it is from there that the new price of 3.10 comes. The
    // quantity of 2 chosen by the guest is kept, giving 2 x 3.10 = 6.20.
    detail->update();
    EXPECT_EQ(caption(), "BESTELLEN 2 x 6.20");
}

TEST_F(ProductDetailTest, GoingUnavailableTakesWidgetAndPagerAndBringsThemBack) {
    open(withPromotions(product("a"), {promotion(kRunFrom, kRunTo)}));
    advance(2000ms);
    EXPECT_EQ(detail->currentFrame(), 2);
    EXPECT_EQ(detail->getChildByName("pictureBox")->y(), 60);
    ASSERT_NE(detail->pager(), nullptr);
    EXPECT_TRUE(widgetShown());
    EXPECT_FALSE(detail->getChildByName("mcIconUnavailable")->visible());

    ProductModel::instance().updateAvailability("a", false);
    detail->update();
    EXPECT_FALSE(widgetShown());
    EXPECT_EQ(detail->pager(), nullptr);
    EXPECT_EQ(detail->getChildByName("mcPromotionPager"), nullptr);
    EXPECT_TRUE(detail->getChildByName("mcIconUnavailable")->visible());
    EXPECT_EQ(detail->childAs<platform::TextField>("tfUnavailable")->text(),
              "Zur Zeit leider nicht erhältlich.");
    // Losing availability while open leaves the frame as it is. Only a product that is already
    // unavailable at opening starts in frame 1, as the next test shows.
    EXPECT_EQ(detail->currentFrame(), 2);

    ProductModel::instance().updateAvailability("a", true);
    detail->update();
    EXPECT_TRUE(widgetShown());
    EXPECT_NE(detail->pager(), nullptr);
    EXPECT_FALSE(detail->getChildByName("mcIconUnavailable")->visible());
}

TEST_F(ProductDetailTest, TheLayoutFollowsThePromotionFlagNotTheFrame) {
    // Unavailable when opened: frame 1, yet the layout with promotions, so
    // nothing moves when the product becomes available.
    open(withPromotions(product("a", 4.5, false), {promotion(kRunFrom, kRunTo)}));
    advance(2000ms);
    EXPECT_EQ(detail->currentFrame(), 1);
    EXPECT_EQ(detail->getChildByName("pictureBox")->x(), 390);
    EXPECT_EQ(detail->getChildByName("pictureBox")->y(), 60);
    // 670 is the widget's place in the promotion layout, although the frame is 1. widgetY() goes
    // by the frame and would give the other height in this state, so it cannot be used to aim a
    // tap here.
    EXPECT_EQ(detail->orderWidget()->y(), 670);

    ProductModel::instance().updateAvailability("a", true);
    detail->update();
    EXPECT_EQ(detail->currentFrame(), 2);
    EXPECT_EQ(detail->getChildByName("pictureBox")->y(), 60);
    EXPECT_EQ(detail->orderWidget()->y(), 670);
    EXPECT_TRUE(widgetShown());
}

TEST_F(ProductDetailTest, PagerPagesAndArrows) {
    // One running and one ended: one page, no arrows.
    open(withPromotions(product("a"),
                        {promotion(kRunFrom, kRunTo), promotion(kEndedFrom, kEndedTo)}));
    // The pager is complete right after opening, with no time having passed.
    EXPECT_EQ(detail->pager()->pageCount(), 1);
    EXPECT_FALSE(detail->pager()->getChildByName("mcArrowLeft")->visible());
    EXPECT_FALSE(detail->pager()->getChildByName("mcArrowRight")->visible());
    stage->removeChild(detail);

    // All ended: still the promotion layout, with an empty pager.
    open(withPromotions(product("b"), {promotion(kEndedFrom, kEndedTo)}));
    EXPECT_EQ(detail->currentFrame(), 2);
    // A pager with no pages is still a pager: pager() is not null here, unlike for a product that
    // is unavailable.
    EXPECT_EQ(detail->pager()->pageCount(), 0);
    EXPECT_FALSE(detail->pager()->getChildByName("mcArrowRight")->visible());
    stage->removeChild(detail);
}

TEST_F(ProductDetailTest, ArrowsWrapWithThreePagesAndIgnoreTapsWhileMoving) {
    open(withPromotions(product("a"),
                        {promotion(kRunFrom, kRunTo), promotion(kComingFrom, kComingTo),
                         promotion(kRunFrom, kComingTo, 40)}));
    // Lets the opening run out, so that the taps below meet a detail at rest.
    advance(2000ms);
    auto pager = detail->pager();
    ASSERT_EQ(pager->pageCount(), 3);
    // Points inside the two arrows in stage coordinates: y 540, with x 420 on the left and x 860
    // on the right.
    const double arrowY = 490 + 50, leftX = 390 + 30, rightX = 390 + 65 + 370 + 5 + 30;
    // Going left from page 0 wraps to page 2. currentPage() names the target at once, while
    // isScrolling() stays true until the movement is over.
    tap(leftX, arrowY);
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_TRUE(pager->isScrolling());
    tap(rightX, arrowY);  // dropped: the move runs
    advance(1100ms);
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_FALSE(pager->isScrolling());
    // The same tap counts now that the pager is at rest: 2 wraps to 0, and the next one leads on
    // to 1. Had the dropped tap been queued, the page would already have changed above.
    tap(rightX, arrowY);
    advance(1100ms);
    EXPECT_EQ(pager->currentPage(), 0);
    tap(rightX, arrowY);
    advance(1100ms);
    EXPECT_EQ(pager->currentPage(), 1);
}

}  // namespace

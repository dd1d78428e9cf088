/*
 * Checks what a product tile shows for its product and how selecting it changes that. tileFor()
 * loads one row into ProductModel and builds a tile on it; later changes go into the model first
 * and reach the tile through update(). The lit food pictures come from FoodIcons, which hands out
 * one shared picture per food flag, so the last test follows such a picture from the tile to
 * another holder and back.
 */
#include "support/OrderFixture.h"

#include "core/enum/FoodInfoEnum.h"
#include "views/components/order/FoodIcons.h"
#include "views/components/order/ProductItem.h"

using namespace core;
using namespace data;
using namespace views;

namespace {

using testsupport::OrderTest;

class ProductItemTest : public OrderTest {
protected:
    std::shared_ptr<ProductItem> tileFor(const QJsonObject& row) {
        ProductModel::instance().init(QJsonArray{row});
        return std::make_shared<ProductItem>(
            ProductModel::instance().getById(row["productId"].toString()));
    }
    static QString text(const ProductItem& tile, const char* name) {
        return tile.childAs<platform::TextField>(name)->text();
    }
    // False for a missing child as well as for a hidden one. Tests that have to tell the two apart
    // call getChildByName() themselves.
    static bool shown(const ProductItem& tile, const char* name) {
        auto child = tile.getChildByName(name);
        return child && child->visible();
    }
};

TEST_F(ProductItemTest, NameUnitsAndPrice) {
    auto tile = tileFor(product("a"));
    EXPECT_EQ(text(*tile, "tfProduct"), "Name a 2 Stück");
    EXPECT_EQ(text(*tile, "tfPrice"), "4.50");
    EXPECT_FALSE(tile->mouseChildren());

    auto plain = tileFor(product("b", 0, true, ""));
    EXPECT_EQ(text(*plain, "tfProduct"), "Name b");
    // A price of 0 counts as not known and is not written as 0.00.
    EXPECT_EQ(text(*plain, "tfPrice"), "unknown");
}

TEST_F(ProductItemTest, GoingUnavailableKeepsTheTileAndHidesThePrice) {
    auto tile = tileFor(product("a"));
    EXPECT_TRUE(shown(*tile, "tfPrice"));
    EXPECT_FALSE(shown(*tile, "mcIconUnavailable"));
    ProductModel::instance().updateAvailability("a", false);
    // Only the display changes: the same tile object stays in use and swaps its price for the
    // icon.
    tile->update();
    EXPECT_FALSE(shown(*tile, "tfPrice"));
    EXPECT_TRUE(shown(*tile, "mcIconUnavailable"));
    EXPECT_EQ(tile->getChildByName("mcIconUnavailable")->colorTransform(),
              platform::ColorTransform::tint(0x999999));
    tile->select();
    // Updating a selected tile must keep the selected look: the icon's tint is 0x999999 on a
    // normal tile and 0x000000 on a selected one.
    tile->update();
    EXPECT_EQ(tile->getChildByName("mcIconUnavailable")->colorTransform(),
              platform::ColorTransform::tint(0x000000));
}

TEST_F(ProductItemTest, PromotionAddedThenRemovedLeavesNoIcon) {
    auto tile = tileFor(product("a"));
    EXPECT_EQ(tile->getChildByName("mcPromotionIcon"), nullptr);
    QJsonObject row = product("a");
    row["promotions"] = QJsonArray{promotion("2024-03-01T00:00:00", "2024-03-10T00:00:00")};
    ProductModel::instance().update(row);
    tile->update();
    ASSERT_NE(tile->getChildByName("mcPromotionIcon"), nullptr);
    EXPECT_EQ(tile->getChildByName("mcPromotionIcon")->x(), 20);
    EXPECT_EQ(tile->getChildByName("mcPromotionIcon")->y(), 10);
    // An empty list has to remove the icon added above, so update() must work in both directions
    // and not only add.
    row["promotions"] = QJsonArray{};
    ProductModel::instance().update(row);
    tile->update();
    EXPECT_EQ(tile->getChildByName("mcPromotionIcon"), nullptr);
}

TEST_F(ProductItemTest, SelectionLightsSharedFoodIconsThatTheDetailCanTake) {
    QJsonObject row = product("a");
    row["isVegan"] = true;
    row["isGlutenFree"] = true;
    auto tile = tileFor(row);
    // Normal: grey off icons from the right edge leftwards, in flag order.
    ASSERT_NE(tile->getChildByName("mc_glutenFree"), nullptr);
    // The off icons stand 33 px apart, from 276 to 243; glutenFree comes first and so has the
    // place furthest to the right.
    EXPECT_EQ(tile->getChildByName("mc_glutenFree")->x(), 276);
    EXPECT_EQ(tile->getChildByName("mc_vegan")->x(), 243);
    EXPECT_EQ(tile->getChildByName("btnProductItem")->colorTransform(),
              platform::ColorTransform::tint(0x000000));

    tile->select();
    EXPECT_TRUE(tile->isSelected());
    // Selection exchanges the tile's own off icon, named mc_, for the shared lit picture, named
    // bmp_.
    EXPECT_EQ(tile->getChildByName("mc_vegan"), nullptr);
    auto lit = FoodIcons::instance().onIcon(&FoodInfoEnum::VEGAN);
    EXPECT_EQ(lit->parent(), tile.get());
    EXPECT_EQ(lit->name(), "bmp_vegan");
    EXPECT_DOUBLE_EQ(lit->width(), 26);
    EXPECT_EQ(tile->getChildByName("tfProduct")->colorTransform(),
              platform::ColorTransform::tint(0xFFFFFF));

    // Another holder takes the shared picture; the tile gets it back on select().
    platform::Sprite detail;
    // A display object has one parent at a time, so placing the picture here takes it away from
    // the tile and also resizes it to 48.
    FoodIcons::instance().place(&FoodInfoEnum::VEGAN, detail, 586, 560, 48);
    EXPECT_EQ(lit->parent(), &detail);
    // The tile is already selected, yet select() must do its work again: it fetches the picture
    // back and returns it to 26 px. An early return for selected tiles would leave a gap after the
    // detail has closed.
    tile->select();
    EXPECT_EQ(lit->parent(), tile.get());
    EXPECT_DOUBLE_EQ(lit->width(), 26);

    // Lets go of the shared picture altogether, leaving it without a parent, and puts the tile's
    // own off icon back.
    tile->unselect();
    EXPECT_EQ(lit->parent(), nullptr);
    EXPECT_NE(tile->getChildByName("mc_vegan"), nullptr);
    EXPECT_EQ(tile->getChildByName("btnProductItem")->colorTransform(),
              platform::ColorTransform::tint(0x000000));
}

}  // namespace

/*
 * Pins the fixed value tables of the core: their size, order, ids and texts, and what each lookup
 * returns for a known and an unknown key. Rows are static objects compared by address, so a lookup
 * has to return the row itself, and nullptr stands for no match. The last test covers the page
 * factories, which belong to the current context and not to the table.
 */
#include "core/enum/ActionEnum.h"
#include "core/enum/FoodInfoEnum.h"
#include "core/enum/LanguageEnum.h"
#include "core/enum/MasterDataModeEnum.h"
#include "core/enum/PlateCategoryEnum.h"
#include "core/enum/PromotionEnum.h"
#include "core/enum/RestaurantEnum.h"
#include "support/ContextFixture.h"

using namespace core;

TEST(ValueTablesTest, LanguagesInOrderAndFoundByExactCode) {
    const auto& v = LanguageEnum::values();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], &LanguageEnum::DE);
    EXPECT_EQ(v[1], &LanguageEnum::FR);
    EXPECT_EQ(v[2], &LanguageEnum::EN);
    // Id and position are separate: French is second in the list but has id 3. Do not use an id as
    // an index here.
    EXPECT_EQ(LanguageEnum::FR.id, 3u);
    EXPECT_EQ(LanguageEnum::EN.id, 2u);
    EXPECT_EQ(LanguageEnum::FR.toString(), "Français");
    struct Case {
        const char* code;
        const LanguageEnum* row;
    };
    // Unlike the branch names, codes are compared with case, so "FR" finds nothing.
    for (const Case& c :
         {Case{"fr", &LanguageEnum::FR}, Case{"FR", nullptr}, Case{"de", &LanguageEnum::DE},
          Case{"en", &LanguageEnum::EN}, Case{"", nullptr}, Case{"it", nullptr}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LanguageEnum::byCode(c.code), c.row);
    }
}

TEST(ValueTablesTest, PlateColourByIdCodeAndPriceProduct) {
    ASSERT_EQ(PlateCategoryEnum::VALUES().size(), 7u);
    EXPECT_EQ(PlateCategoryEnum::byColorId(0), nullptr);
    EXPECT_EQ(PlateCategoryEnum::byColorId(8), nullptr);
    EXPECT_EQ(PlateCategoryEnum::byColorId(2), &PlateCategoryEnum::MEDIUM_TURQUIOSE);
    EXPECT_EQ(PlateCategoryEnum::MEDIUM_TURQUIOSE.colorCode, "MediumTurquoise");
    EXPECT_EQ(PlateCategoryEnum::byColorCode("Chocolate"), &PlateCategoryEnum::CHOCOLATE);
    EXPECT_EQ(PlateCategoryEnum::byProductId("15b29b49-8f0a-4b60-a73e-6ba8d9445a3f"),
              &PlateCategoryEnum::ORANGE);
    // The colour ids run from 1 to 7 without a gap, and row id - 1 holds that id; 0 and 8 above
    // are the first values outside.
    for (unsigned id = 1; id <= 7; ++id)
        EXPECT_EQ(PlateCategoryEnum::VALUES()[id - 1]->colorId, id);
}

// The values have gaps, 25 and 40 among only seven rows, so they cannot serve as an index. 0 has a
// row of its own, while an unknown value such as 99 gives nullptr.
TEST(ValueTablesTest, PromotionByValue) {
    ASSERT_EQ(PromotionEnum::all().size(), 7u);
    EXPECT_EQ(PromotionEnum::byValue(99), nullptr);
    EXPECT_EQ(PromotionEnum::byValue(0), &PromotionEnum::NOT_DEFINED);
    EXPECT_EQ(PromotionEnum::byValue(25), &PromotionEnum::VOUCHER);
    EXPECT_EQ(PromotionEnum::byValue(40), &PromotionEnum::DAILY_HIT);
}

TEST(ValueTablesTest, FoodInfoAndLoadModes) {
    ASSERT_EQ(FoodInfoEnum::values().size(), 4u);
    EXPECT_EQ(FoodInfoEnum::byName("lactoseFree"), &FoodInfoEnum::LACTOSE_FREE);
    EXPECT_EQ(FoodInfoEnum::GLUTEN_FREE.onIconSymbol, "bmGlutenFree");
    EXPECT_EQ(FoodInfoEnum::VEGAN.offIconSymbol, "mcVegan");
    // These names are compared as exact text, hyphen included.
    EXPECT_EQ(MasterDataModeEnum::LOAD_ALL.name, "load-all");
    EXPECT_EQ(MasterDataModeEnum::LOAD_PARTIAL.name, "load-partial");
    EXPECT_EQ(MasterDataModeEnum::LOAD_SILENT.name, "load-silent");
}

TEST(ValueTablesTest, RestaurantsInTableOrderMatchedWithoutCase) {
    const auto& v = RestaurantEnum::values();
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(v.front(), &RestaurantEnum::MORVANE);
    // Index 14 has id 15, but the last row, index 15, has id 98, so the id cannot be worked out
    // from the position.
    EXPECT_EQ(v[14]->id, 15);
    EXPECT_EQ(v.back()->id, 98);
    struct Case {
        const char* name;
        const RestaurantEnum* row;
    };
    // Case is ignored, but spaces count: a leading one or a missing one in the middle finds no
    // row. The configuration tests rely on the same behaviour.
    for (const Case& c :
         {Case{"Probenau", &RestaurantEnum::PROBENAU}, Case{"PROBENAU", &RestaurantEnum::PROBENAU},
          Case{" Probenau", nullptr}, Case{"brask nord", &RestaurantEnum::BRASK_NORD},
          Case{"BraskNord", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RestaurantEnum::byName(c.name), c.row);
    }
}

TEST(ValueTablesTest, ActionTableAndTheWheelRows) {
    ASSERT_EQ(ActionEnum::all().size(), 12u);
    // values() holds only the seven rows of the wheel, while all() has twelve. Comparing the whole
    // vector fixes both the choice and the order.
    const std::vector<const ActionEnum*> wheel{&ActionEnum::ORDER,
                                               &ActionEnum::PLATE_PRICES,
                                               &ActionEnum::ENTERTAINMENT,
                                               &ActionEnum::GUARANTY,
                                               &ActionEnum::LOCATIONS,
                                               &ActionEnum::BRISAL,
                                               &ActionEnum::BROWSER_FAVORITES};
    EXPECT_EQ(ActionEnum::values(), wheel);
    // Three numbers that must not be mixed up: this row has id 12 and sort key 6, yet is fifth in
    // the wheel.
    EXPECT_EQ(ActionEnum::LOCATIONS.id, 12u);
    EXPECT_EQ(ActionEnum::LOCATIONS.sortKey, 6u);
    // The logout row carries the login label.
    EXPECT_EQ(ActionEnum::LOGOUT.label, Index::ACTION_LOGIN);
    EXPECT_EQ(ActionEnum::byId(12), &ActionEnum::LOCATIONS);
    for (const ActionEnum* row : {&ActionEnum::CHAT, &ActionEnum::PAY, &ActionEnum::LOGOUT})
        EXPECT_FALSE(row->hasPage());
    EXPECT_EQ(ActionEnum::CONFIG.pageName, "ConfigPage");
    EXPECT_EQ(ActionEnum::MY_KORVELS.pageName, "LoginPage");
}

class ActionPagesTest : public testsupport::ContextTest {};

TEST_F(ActionPagesTest, FactoriesAreRegisteredPerRun) {
    // page() returns the factory, so this asks whether one is registered and builds nothing. The
    // second pair of brackets further down is what calls it.
    EXPECT_FALSE(ActionEnum::ORDER.page());
    int built = 0;
    ActionEnum::registerPage(ActionEnum::ORDER, [&] {
        ++built;
        // A null page is enough here, since the test only counts the calls.
        return std::shared_ptr<ActionEnum::Page>();
    });
    ActionEnum::registerPage(ActionEnum::PAY, [&] { return std::shared_ptr<ActionEnum::Page>(); });
    ASSERT_TRUE(ActionEnum::ORDER.page());
    ActionEnum::ORDER.page()();
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(ActionEnum::PAY.page()) << "a row without a page takes none";
    {
        // The new context is the current one until the block ends and starts without factories.
        // Afterwards the fixture's context is current again, with its registration intact.
        platform::Context other(nullptr);
        EXPECT_FALSE(ActionEnum::ORDER.page()) << "another run has its own factories";
    }
    EXPECT_TRUE(ActionEnum::ORDER.page());
}

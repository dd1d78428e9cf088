/*
 * Gives each fixed set of enum rows a list in a set order and, for three of the four types,
 * lookups by field. A list is a function-local static, filled on the first call with the addresses
 * of the named constants, so callers share one vector and a found row can be compared by address.
 * Each lookup hands its list and a match test to findRow.
 */
#include "core/enum/DashboardEnum.h"
#include "core/enum/FindRow.h"
#include "core/enum/FoodInfoEnum.h"
#include "core/enum/PlateCategoryEnum.h"
#include "core/enum/PromotionEnum.h"

namespace core {

const std::vector<const FoodInfoEnum*>& FoodInfoEnum::values() {
    static const std::vector<const FoodInfoEnum*> rows{&VEGETARIAN, &VEGAN, &LACTOSE_FREE,
                                                       &GLUTEN_FREE};
    return rows;
}

// The match is exact: QString's == tells upper case from lower.
const FoodInfoEnum* FoodInfoEnum::byName(const QString& name) {
    return findRow(values(), [&](const FoodInfoEnum& r) { return r.name == name; });
}

const std::vector<const PlateCategoryEnum*>& PlateCategoryEnum::VALUES() {
    // Lookups by colour id, colour code and product id all search this list, so a constant left
    // out of it cannot be found by any of them.
    static const std::vector<const PlateCategoryEnum*> rows{
        &ORANGE, &MEDIUM_TURQUIOSE, &ORCHID, &CRIMSON, &YELLOW, &WHITE, &CHOCOLATE};
    return rows;
}

const PlateCategoryEnum* PlateCategoryEnum::byColorId(unsigned colorId) {
    return findRow(VALUES(), [&](const PlateCategoryEnum& r) { return r.colorId == colorId; });
}

const PlateCategoryEnum* PlateCategoryEnum::byColorCode(const QString& colorCode) {
    return findRow(VALUES(), [&](const PlateCategoryEnum& r) { return r.colorCode == colorCode; });
}

const PlateCategoryEnum* PlateCategoryEnum::byProductId(const QString& productId) {
    return findRow(VALUES(), [&](const PlateCategoryEnum& r) { return r.productId == productId; });
}

const std::vector<const PromotionEnum*>& PromotionEnum::all() {
    // NOT_DEFINED is listed too, so it is a candidate in byValue like the real promotions.
    static const std::vector<const PromotionEnum*> rows{&NOT_DEFINED,
                                                        &DISCOUNT_PERCENTAGE,
                                                        &DISCOUNT_TWO_FOR_ONE,
                                                        &DISCOUNT_FREE_DELIVERY,
                                                        &VOUCHER,
                                                        &COIN_MULTIPLIER,
                                                        &DAILY_HIT};
    return rows;
}

const PromotionEnum* PromotionEnum::byValue(unsigned value) {
    return findRow(all(), [&](const PromotionEnum& r) { return r.value == value; });
}

const std::vector<const DashboardEnum*>& DashboardEnum::values() {
    static const std::vector<const DashboardEnum*> rows{&COINS, &COUPONS, &MESSAGES};
    return rows;
}

}  // namespace core

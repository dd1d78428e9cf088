#pragma once

#include <vector>

namespace core {

// The back-end's promotion types by their "promotionType" value.
class PromotionEnum {
public:
    static const PromotionEnum NOT_DEFINED;
    static const PromotionEnum DISCOUNT_PERCENTAGE;
    static const PromotionEnum DISCOUNT_TWO_FOR_ONE;
    static const PromotionEnum DISCOUNT_FREE_DELIVERY;
    static const PromotionEnum VOUCHER;
    static const PromotionEnum COIN_MULTIPLIER;
    static const PromotionEnum DAILY_HIT;

    static const std::vector<const PromotionEnum*>& all();
    // None for a value no row has.
    static const PromotionEnum* byValue(unsigned value);

    const unsigned value;

    PromotionEnum(const PromotionEnum&) = delete;
    PromotionEnum& operator=(const PromotionEnum&) = delete;

private:
    explicit PromotionEnum(unsigned value) : value(value) {}
};

inline const PromotionEnum PromotionEnum::NOT_DEFINED{0};
inline const PromotionEnum PromotionEnum::DISCOUNT_PERCENTAGE{1};
inline const PromotionEnum PromotionEnum::DISCOUNT_TWO_FOR_ONE{2};
inline const PromotionEnum PromotionEnum::DISCOUNT_FREE_DELIVERY{3};
inline const PromotionEnum PromotionEnum::VOUCHER{25};
inline const PromotionEnum PromotionEnum::COIN_MULTIPLIER{30};
inline const PromotionEnum PromotionEnum::DAILY_HIT{40};

}  // namespace core

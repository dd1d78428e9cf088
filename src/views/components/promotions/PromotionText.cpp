/*
 * Turns one promotion into the strings and the colour its page shows. The date line and its colour
 * depend on isActive, which the pager evaluates before it builds a page; the body depends on the
 * promotion's type.
 */
#include "views/components/promotions/PromotionText.h"

#include "core/ConfigManager.h"
#include "core/enum/LanguageEnum.h"
#include "core/enum/PromotionEnum.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/models/vo/Product.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace views {

namespace PromotionText {

QString formatDate(const QDateTime& instant) {
    const LanguageEnum* language = L::instance().locale();
    // Falls back to German while no language is set. The pattern fixes the order of the parts, so
    // 4 March, 9:05 reads "04.03 09:05".
    const QLocale locale(language ? language->code : u"de"_s);
    return locale.toString(instant.toLocalTime(), u"dd.MM HH:mm"_s);
}

QString dateLine(const ProductPromotion& promotion) {
    // A running promotion needs only its end; the other wording takes both start and end.
    if (promotion.isActive)
        return L::i18n(Index::LABEL_PROMO_NAME_RUNNING, formatDate(promotion.validTo));
    return L::i18n(Index::LABEL_PROMO_NAME_FUTURE, formatDate(promotion.validFrom),
                   formatDate(promotion.validTo));
}

std::uint32_t dateColor(const ProductPromotion& promotion) {
    return promotion.isActive ? ConfigManager::ACCENT_COLOR : 0xFFFFFF;
}

QString value(const ProductPromotion& promotion) {
    // Types are compared by address, so promotionType must point at one of these PromotionEnum
    // constants. Null matches none of them and gives the empty string.
    const PromotionEnum* type = promotion.promotionType;
    if (type == &PromotionEnum::DISCOUNT_PERCENTAGE)
        return QString::number(promotion.promotionValue) + QLatin1Char('%');
    if (type == &PromotionEnum::DISCOUNT_TWO_FOR_ONE) return L::i18n(Index::PROMOTION_2FOR1);
    if (type == &PromotionEnum::DISCOUNT_FREE_DELIVERY)
        return L::i18n(Index::PROMOTION_FREE_DELIVERY);
    if (type == &PromotionEnum::VOUCHER) return L::i18n(Index::PROMOTION_COUPON);
    if (type == &PromotionEnum::COIN_MULTIPLIER) return L::i18n(Index::PROMOTION_COINS);
    if (type == &PromotionEnum::DAILY_HIT) return L::i18n(Index::PROMOTION_DAILYHIT);
    return {};
}

QString body(const ProductPromotion& promotion) {
    const QString v = value(promotion);
    // The text "Pizza" with a 20 percent discount becomes "Pizza: 20%"; without a value no colon
    // is left hanging.
    return v.isEmpty() ? promotion.promotionText : promotion.promotionText + u": "_s + v;
}

}  // namespace PromotionText

}  // namespace views

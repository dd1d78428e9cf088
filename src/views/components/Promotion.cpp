/*
 * Builds one page of the promotion pager: an icon beside a wrapped text that opens with a date
 * line in its own colour. The promotion's isActive must be settled beforehand, because it picks
 * the icon here.
 */
#include "views/components/Promotion.h"

#include "core/FontManager.h"
#include "data/models/vo/Product.h"
#include "views/components/PromotionPages.h"
#include "views/components/PromotionText.h"

Promotion::Promotion(double x, const ProductPromotion& promotion) {
    setName(QStringLiteral("mcProductPromotion"));
    setX(x);
    setMouseChildren(false);
    txtPromo_ = OrderArt::text(QStringLiteral("txtPromo"), FontManager::META_REGULAR, 18, 44, 0,
                               PromotionPages::PAGE_WIDTH - 50, 100);
    txtPromo_->setWordWrap(true);
    txtPromo_->setMultiline(true);
    const QString dateLine = PromotionText::dateLine(promotion);
    txtPromo_->setText(dateLine + QLatin1Char('\n') + PromotionText::body(promotion));
    platform::TextFormat rest;
    rest.font = FontManager::META_REGULAR;
    rest.size = 18;
    rest.color = 0xCCCCCC;
    txtPromo_->setTextFormat(rest);
    platform::TextFormat date = rest;
    date.color = PromotionText::dateColor(promotion);
    // Comes after the format for the whole field, which would otherwise overwrite the date's
    // colour. A date line of 10 characters is coloured from 0 to 10, up to the line break.
    txtPromo_->setTextFormat(date, 0, int(dateLine.size()));
    addChild(txtPromo_);

    icon_ = OrderArt::promotionIcon(promotion.isActive ? 1 : 2);
    icon_->setPosition(6, 0);
    addChild(icon_);
}

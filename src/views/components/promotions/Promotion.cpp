/*
 * Fills one promotion page at construction; it has no update, so a changed promotion needs a new
 * page. isActive must already be evaluated, as it chooses wording, colour and icon frame.
 */
#include "views/components/promotions/Promotion.h"

#include "core/FontManager.h"
#include "data/models/vo/Product.h"
#include "views/components/promotions/PromotionPages.h"
#include "views/components/promotions/PromotionText.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace views {

Promotion::Promotion(double x, const ProductPromotion& promotion)
    : SymbolClip(u"mcProductPromotion"_s) {
    setName(u"mcProductPromotion"_s);
    setX(x);
    setMouseChildren(false);
    _txtPromo = child<platform::TextField>(u"txtPromo"_s);
    const QString dateLine = PromotionText::dateLine(promotion);
    _txtPromo->setText(dateLine + QLatin1Char('\n') + PromotionText::body(promotion));
    platform::TextFormat rest;
    rest.font = FontManager::META_REGULAR;
    rest.size = 18;
    rest.color = 0xCCCCCC;
    // Formats the whole text first; the date line's own colour is then laid over its characters
    // only, without the line break.
    _txtPromo->setTextFormat(rest);
    platform::TextFormat date = rest;
    date.color = PromotionText::dateColor(promotion);
    _txtPromo->setTextFormat(date, 0, int(dateLine.size()));

    _icon = child<platform::MovieClip>(u"mcPromotionIcon"_s);
    // Frame 1 marks a running promotion, frame 2 one that is still to come.
    _icon->gotoAndStop(promotion.isActive ? 1 : 2);
}

}  // namespace views

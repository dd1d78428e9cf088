/*
 * Makes the parts of the order menu's tiles and the product detail: boxes through Art, text fields
 * from scratch, and icons as clips from the symbol library. Each function returns a new,
 * unattached object, which the caller places and adds to the display list.
 */
#include "views/components/OrderArt.h"

#include "core/enum/FoodInfoEnum.h"
#include "platform/library/Library.h"
#include "views/components/Art.h"

namespace OrderArt {

std::shared_ptr<platform::Sprite> box(const QString& name, double w, double h, std::uint32_t color,
                                      double corner) {
    return Art::box(name, w, h, color, 1.0, corner);
}

std::shared_ptr<platform::TextField> text(const QString& name, const QString& font, double size,
                                          double x, double y, double w, double h,
                                          platform::TextFormatAlign align) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(name);
    platform::TextFormat format;
    format.font = font;
    format.size = size;
    format.color = 0xFFFFFF;
    format.align = align;
    // Set as the default format, so text assigned later takes it on.
    field->setDefaultTextFormat(format);
    field->setPosition(x, y);
    field->setWidth(w);
    field->setHeight(h);
    field->setSelectable(false);
    // Taps go to what lies under the text.
    field->setMouseEnabled(false);
    return field;
}

std::shared_ptr<platform::MovieClip> unavailableIcon() {
    auto icon =
        platform::library::Library::instance().createClip(QStringLiteral("mcIconUnavailable"));
    icon->setName(QStringLiteral("mcIconUnavailable"));
    return icon;
}

std::shared_ptr<platform::MovieClip> offIcon(const FoodInfoEnum& food) {
    // The symbol depends on the food type, and no instance name is set here, unlike for the other
    // two icons.
    auto icon = platform::library::Library::instance().createClip(food.offIconSymbol);
    icon->setMouseEnabled(false);
    icon->setMouseChildren(false);
    return icon;
}

std::shared_ptr<platform::MovieClip> promotionIcon(int frame) {
    auto icon =
        platform::library::Library::instance().createClip(QStringLiteral("mcPromotionIcon"));
    icon->setName(QStringLiteral("mcPromotionIcon"));
    icon->setMouseEnabled(false);
    // The frame stands for a state and is not part of an animation, so the clip is held on it.
    icon->gotoAndStop(frame);
    return icon;
}

}  // namespace OrderArt

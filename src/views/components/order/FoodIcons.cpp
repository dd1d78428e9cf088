/*
 * Keeps one bitmap per food type, made on first use, and lends it to whichever container asked
 * last. place() sets size and position anew at each move, and takeOff() lets a former holder let
 * go without touching icons that have moved on.
 */
#include "views/components/order/FoodIcons.h"

#include "core/enum/FoodInfoEnum.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/library/Library.h"

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

std::shared_ptr<platform::Bitmap> FoodIcons::onIcon(const FoodInfoEnum* food) {
    auto& icon = _icons[food];
    if (!icon) {
        icon = platform::library::Library::instance().createBitmap(food->onIconSymbol);
        icon->setName(u"bmp_"_s + food->name);
        icon->setMouseEnabled(false);
    }
    return icon;
}

std::shared_ptr<platform::Bitmap> FoodIcons::place(const FoodInfoEnum* food,
                                                   platform::DisplayObjectContainer& parent,
                                                   double x, double y, double size) {
    auto icon = onIcon(food);
    const double natural = icon->bitmapData().width();
    // Scales from the picture's own width: 96 px wide at size 48 gives 0.5. A width of 0 takes
    // scale 1 instead of dividing by zero.
    icon->setScale(natural > 0 ? size / natural : 1);
    icon->setPosition(x, y);
    icon->setAlpha(1);
    parent.addChild(icon);
    return icon;
}

void FoodIcons::takeOff(std::vector<std::shared_ptr<platform::DisplayObject>>& icons,
                        platform::DisplayObjectContainer& holder) {
    for (const auto& icon : icons)
        if (icon->parent() == &holder) holder.removeChild(icon);
    icons.clear();
}

}  // namespace views

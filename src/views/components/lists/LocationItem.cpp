/*
 * Sets up one row of the list: the name is put in capitals, formatted in one or two weights and
 * then shortened to end before the arrow. The formats come before the shortening, because the
 * weight of the letters changes the width of the text.
 */
#include "views/components/lists/LocationItem.h"

#include "core/FontManager.h"
#include "platform/display/MovieClip.h"
#include "views/components/order/OrderTints.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;

namespace views {

LocationItem::LocationItem(std::shared_ptr<Location> location)
    : SymbolClip(u"mcLocationItem"_s), _location(std::move(location)) {
    setMouseChildren(false);
    child<Sprite>(u"btnCategory"_s)->setTint(OrderTints::TILE_NORMAL);
    child<MovieClip>(u"mcArrowRight"_s)->gotoAndStop(u"off"_s);
    _tfCategory = child<TextField>(u"tfCategory"_s);
    _tfCategory->setAutoSize(TextFieldAutoSize::Left);

    const QString name = _location ? _location->name.toUpper() : QString();
    _tfCategory->setText(name);
    _tfCategory->setTextFormat(
        TextFormat(FontManager::META_BOLD, FontManager::FONT_BODY, OrderTints::TEXT_NORMAL));
    const int bold = boldLength(name);
    if (bold < name.size())
        _tfCategory->setTextFormat(
            TextFormat(FontManager::META_REGULAR, FontManager::FONT_BODY, OrderTints::TEXT_NORMAL),
            bold, int(name.size()));
    // The name ends before the arrow.
    const double arrow = child<MovieClip>(u"mcArrowRight"_s)->getBounds(this).left();
    // getBounds(this) gives the arrow's left edge in the row's own coordinates, the same ones as
    // the label's x: an arrow at 600 and a label at 40 leave 540 for the name.
    _tfCategory->truncateToWidth(arrow - NAME_GAP - _tfCategory->x());
}

int LocationItem::boldLength(const QString& upperName) {
    // A 13-character name starting with the brand word gives 8, and the word alone gives 6, its
    // own size. Without the word in the first 8 characters the whole name stays bold.
    if (upperName.left(BRAND_LENGTH).contains(BRAND_WORD))
        return std::min(BRAND_LENGTH, int(upperName.size()));
    return int(upperName.size());
}

}  // namespace views

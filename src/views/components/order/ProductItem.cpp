/*
 * Builds and refreshes one product tile from a library symbol. The constructor places the picture
 * and the unlit food icons, then runs the same update steps that update() repeats when the model
 * has a newer record. Selection swaps two sets of food icons: unlit clips made here, and lit ones
 * that the shared FoodIcons places on the tile and takes off again. The lit set also goes when the
 * tile leaves the stage, so select() has to be called again to bring it back.
 */
#include "views/components/order/ProductItem.h"

#include "core/FontManager.h"
#include "core/enum/FoodInfoEnum.h"
#include "data/models/ProductModel.h"
#include "views/components/HeaderItem.h"
#include "views/components/order/FoodIcons.h"
#include "views/components/order/OrderMenuLayout.h"
#include "views/components/order/OrderTints.h"
#include "views/components/order/ProductTexts.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace views {

namespace {
constexpr double PICTURE_Y = 35;
}  // namespace

// A null product is accepted: the tile then has no food icons, keeps its texts untouched and shows
// the unavailable mark.
ProductItem::ProductItem(ProductPtr product)
    : SymbolClip(u"mcProductItem"_s),
      _product(std::move(product)),
      _foodInfo(_product ? _product->foodInfo() : decltype(_foodInfo){}) {
    // The tile takes a tap as one object.
    setMouseChildren(false);
    _background = child<platform::Sprite>(u"btnProductItem"_s);
    _tfProduct = child<platform::TextField>(u"tfProduct"_s);
    _tfPrice = child<platform::TextField>(u"tfPrice"_s);
    _iconUnavailable = child<platform::MovieClip>(u"mcIconUnavailable"_s);

    _pictureBox = std::make_shared<HeaderItem>(_product);
    _pictureBox->setName(u"pictureBox"_s);
    _pictureBox->setY(PICTURE_Y);
    _pictureBox->init(ITEM_WIDTH, IMAGE_HEIGHT);
    // Inserting at the name's index puts the picture directly beneath the name, so the text stays
    // readable over it.
    addChildAt(_pictureBox, getChildIndex(_tfProduct.get()));

    addOffIcons();
    applyColors();
    updatePromotionIcon();
    updateAvailability();
    updateTexts();
}

QList<const FoodInfoEnum*> ProductItem::foodInfo() const {
    return _foodInfo;
}

// When the model no longer knows the id, the tile keeps the record it has and still refreshes from
// it. _foodInfo is not read again.
void ProductItem::update() {
    if (ProductPtr current = ProductModel::instance().getById(id())) _product = current;
    _pictureBox->update();
    updatePromotionIcon();
    updateAvailability();
    updateTexts();
}

// The lit icons are placed outside the check, so selecting an already selected tile restores those
// dropped on removal from the stage.
void ProductItem::select() {
    if (!_selected) {
        _selected = true;
        applyColors();
        dropOffIcons();
    }
    placeLitIcons();
}

// Both sets are dropped before the unlit one is built, so a repeated call does not leave doubled
// icons.
void ProductItem::unselect() {
    _selected = false;
    applyColors();
    dropLitIcons();
    dropOffIcons();
    addOffIcons();
}

void ProductItem::onRemovedFromStage() {
    dropLitIcons();
}

void ProductItem::applyColors() {
    _background->setTint(_selected ? OrderTints::TILE_SELECTED : OrderTints::TILE_NORMAL);
    const std::uint32_t text = _selected ? OrderTints::TEXT_SELECTED : OrderTints::TEXT_NORMAL;
    _tfProduct->setTint(text);
    _tfPrice->setTint(text);
}

// Creates the mark only on the change to having a promotion and removes it on the change back; a
// repeated update with the same state does nothing.
void ProductItem::updatePromotionIcon() {
    const bool wanted = _product && _product->hasPromotion();
    if (wanted && !_promotionIcon) {
        _promotionIcon = platform::library::Library::instance().createClip(u"mcPromotionIcon"_s);
        _promotionIcon->setName(u"mcPromotionIcon"_s);
        _promotionIcon->setMouseEnabled(false);
        _promotionIcon->gotoAndStop(1);
        _promotionIcon->setPosition(20, 10);
        addChild(_promotionIcon);
    } else if (!wanted && _promotionIcon) {
        removeChild(_promotionIcon);
        _promotionIcon.reset();
    }
}

void ProductItem::updateAvailability() {
    const bool available = _product && _product->isAvailable;
    _tfPrice->setVisible(available);
    _iconUnavailable->setVisible(!available);
    _iconUnavailable->setTint(_selected ? 0x000000 : OrderTints::TEXT_NORMAL);
}

void ProductItem::updateTexts() {
    if (!_product) return;
    const ProductNameLine line = ProductNameLine::of(*_product);
    _tfProduct->setText(line.text());
    platform::TextFormat nameFormat;
    nameFormat.font = FontManager::META_REGULAR;
    nameFormat.size = FontManager::FONT_BODY;
    // Only the name gets this format: for "Cola" with units "0.5 l" the text is "Cola 0.5 l" and
    // the range is 0 to 4. The text must be set first, as the range counts its characters.
    _tfProduct->setTextFormat(nameFormat, 0, int(line.name.size()));
    _tfPrice->setText(_product->getFormattedPrice());
}

void ProductItem::placeLitIcons() {
    // Takes off what is there first, so _litIcons holds one icon per food info however often this
    // runs.
    dropLitIcons();
    for (int i = 0; i < _foodInfo.size(); ++i)
        _litIcons.push_back(FoodIcons::instance().place(
            _foodInfo[i], *this, OrderMenuLayout::tileIconX(i), OrderMenuLayout::TILE_ICON_Y,
            OrderMenuLayout::TILE_ICON_SIZE));
}

void ProductItem::dropLitIcons() {
    FoodIcons::takeOff(_litIcons, *this);
}

void ProductItem::addOffIcons() {
    for (int i = 0; i < _foodInfo.size(); ++i) {
        auto icon = platform::library::Library::instance().createClip(_foodInfo[i]->offIconSymbol);
        icon->setMouseEnabled(false);
        icon->setMouseChildren(false);
        icon->setName(u"mc_"_s + _foodInfo[i]->name);
        icon->setTint(OrderTints::TEXT_NORMAL);
        icon->setPosition(OrderMenuLayout::tileIconX(i), OrderMenuLayout::TILE_ICON_Y);
        addChild(icon);
        _offIcons.push_back(icon);
    }
}

void ProductItem::dropOffIcons() {
    for (const auto& icon : _offIcons) removeChild(icon);
    _offIcons.clear();
}

}  // namespace views

/*
 * Fills one product tile from its library symbol and keeps it in step with the product model and
 * with selection. The constructor looks up the symbol's children and then runs the same refresh
 * steps that update() repeats later. Food icons come in two sets that take the same places: plain
 * clips while the tile is unselected, and icons placed through the shared FoodIcons while it is
 * selected. The selected_ flag picks the tints, so it is set before the colours are applied.
 */
#include "views/components/ProductItem.h"

#include "core/FontManager.h"
#include "core/enum/FoodInfoEnum.h"
#include "data/models/ProductModel.h"
#include "views/components/FoodIcons.h"
#include "views/components/HeaderItem.h"
#include "views/components/OrderMenuLayout.h"
#include "views/components/OrderTints.h"
#include "views/components/ProductTexts.h"

namespace {
constexpr double PICTURE_Y = 35;
}  // namespace

// The food list is read from the member product_, not from the parameter, which has been moved
// from by then. This relies on product_ being declared before foodInfo_. A null product gives an
// empty list and so no icons.
ProductItem::ProductItem(ProductPtr product)
    : SymbolClip(QStringLiteral("mcProductItem")),
      product_(std::move(product)),
      foodInfo_(product_ ? product_->foodInfo() : decltype(foodInfo_){}) {
    // The tile takes a tap as one object.
    setMouseChildren(false);
    background_ = child<platform::Sprite>(QStringLiteral("btnProductItem"));
    tfProduct_ = child<platform::TextField>(QStringLiteral("tfProduct"));
    tfPrice_ = child<platform::TextField>(QStringLiteral("tfPrice"));
    iconUnavailable_ = child<platform::MovieClip>(QStringLiteral("mcIconUnavailable"));

    pictureBox_ = std::make_shared<HeaderItem>(product_);
    pictureBox_->setName(QStringLiteral("pictureBox"));
    pictureBox_->setY(PICTURE_Y);
    pictureBox_->init(ITEM_WIDTH, IMAGE_HEIGHT);
    // Inserting at the index of the name field puts the picture directly beneath the text and
    // above whatever the symbol has below it.
    addChildAt(pictureBox_, getChildIndex(tfProduct_.get()));

    addOffIcons();
    applyColors();
    updatePromotionIcon();
    updateAvailability();
    updateTexts();
}

QList<const FoodInfoEnum*> ProductItem::foodInfo() const {
    return foodInfo_;
}

void ProductItem::update() {
    // If the model no longer has a record for the id, the tile goes on showing the one it holds.
    if (ProductPtr current = ProductModel::instance().getById(id())) product_ = current;
    pictureBox_->update();
    updatePromotionIcon();
    updateAvailability();
    updateTexts();
}

// Placing the lit icons stays outside the check because leaving the stage takes them off while
// selected_ remains true. Calling select() again then brings them back without repeating the
// colour change.
void ProductItem::select() {
    if (!selected_) {
        selected_ = true;
        applyColors();
        dropOffIcons();
    }
    placeLitIcons();
}

// Does the whole reset even when the tile was not selected. The off icons are dropped before they
// are added, since adding appends to the list and would otherwise double them.
void ProductItem::unselect() {
    selected_ = false;
    applyColors();
    dropLitIcons();
    dropOffIcons();
    addOffIcons();
}

// Only the lit icons are given back here; the off icons are the tile's own children and stay with
// it.
void ProductItem::onRemovedFromStage() {
    dropLitIcons();
}

void ProductItem::applyColors() {
    background_->setTint(selected_ ? OrderTints::TILE_SELECTED : OrderTints::TILE_NORMAL);
    const std::uint32_t text = selected_ ? OrderTints::TEXT_SELECTED : OrderTints::TEXT_NORMAL;
    tfProduct_->setTint(text);
    tfPrice_->setTint(text);
}

void ProductItem::updatePromotionIcon() {
    const bool wanted = product_ && product_->hasPromotion();
    // The mark is created or removed only when the wanted state differs from the present one, so
    // repeated updates neither stack marks nor rebuild them. Resetting the pointer after removal
    // is what allows a later promotion to create it again.
    if (wanted && !promotionIcon_) {
        promotionIcon_ =
            platform::library::Library::instance().createClip(QStringLiteral("mcPromotionIcon"));
        promotionIcon_->setName(QStringLiteral("mcPromotionIcon"));
        promotionIcon_->setMouseEnabled(false);
        promotionIcon_->gotoAndStop(1);
        promotionIcon_->setPosition(20, 10);
        addChild(promotionIcon_);
    } else if (!wanted && promotionIcon_) {
        removeChild(promotionIcon_);
        promotionIcon_.reset();
    }
}

void ProductItem::updateAvailability() {
    // A tile without a product counts as unavailable. Price and mark exclude each other.
    const bool available = product_ && product_->isAvailable;
    tfPrice_->setVisible(available);
    iconUnavailable_->setVisible(!available);
    iconUnavailable_->setTint(selected_ ? 0x000000 : OrderTints::TEXT_NORMAL);
}

void ProductItem::updateTexts() {
    if (!product_) return;
    const ProductNameLine line = ProductNameLine::of(*product_);
    tfProduct_->setText(line.text());
    platform::TextFormat nameFormat;
    nameFormat.font = FontManager::META_REGULAR;
    nameFormat.size = FontManager::FONT_BODY;
    // The text must be set first, as the range refers to its characters. For a name of 5
    // characters the format covers 0 to 5, and the units after it keep the field's own format.
    tfProduct_->setTextFormat(nameFormat, 0, int(line.name.size()));
    tfPrice_->setText(product_->getFormattedPrice());
}

void ProductItem::placeLitIcons() {
    // Icons from an earlier call go first, so that selecting twice does not place them twice.
    dropLitIcons();
    for (int i = 0; i < foodInfo_.size(); ++i)
        litIcons_.push_back(FoodIcons::instance().place(
            foodInfo_[i], *this, OrderMenuLayout::tileIconX(i), OrderMenuLayout::TILE_ICON_Y,
            OrderMenuLayout::TILE_ICON_SIZE));
}

void ProductItem::dropLitIcons() {
    FoodIcons::takeOff(litIcons_, *this);
}

void ProductItem::addOffIcons() {
    for (int i = 0; i < foodInfo_.size(); ++i) {
        auto icon = platform::library::Library::instance().createClip(foodInfo_[i]->offIconSymbol);
        icon->setMouseEnabled(false);
        icon->setMouseChildren(false);
        icon->setName(QStringLiteral("mc_") + foodInfo_[i]->name);
        icon->setTint(OrderTints::TEXT_NORMAL);
        icon->setPosition(OrderMenuLayout::tileIconX(i), OrderMenuLayout::TILE_ICON_Y);
        addChild(icon);
        offIcons_.push_back(icon);
    }
}

void ProductItem::dropOffIcons() {
    for (const auto& icon : offIcons_) removeChild(icon);
    offIcons_.clear();
}

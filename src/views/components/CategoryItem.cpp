/*
 * Shows one category as a tile with a picture and a name. Its colours follow selected_, but only
 * when changeColor() is called.
 */
#include "views/components/CategoryItem.h"

#include "data/models/CategoryModel.h"
#include "views/components/HeaderItem.h"
#include "views/components/OrderTints.h"

CategoryItem::CategoryItem(CategoryPtr category)
    : SymbolClip(QStringLiteral("mcCategoryItem")), category_(std::move(category)) {
    // The tile itself is the target of a tap, not its picture or caption.
    setMouseChildren(false);
    background_ = child<platform::Sprite>(QStringLiteral("btnCategory"));
    tfCategory_ = child<platform::TextField>(QStringLiteral("tfCategory"));
    pictureBox_ = std::make_shared<HeaderItem>(category_);
    pictureBox_->setName(QStringLiteral("pictureBox"));
    pictureBox_->init(ITEM_WIDTH, IMAGE_HEIGHT);
    // Inserted at the caption's index, the picture lies just beneath the text.
    addChildAt(pictureBox_, getChildIndex(tfCategory_.get()));
    updateName();
    changeColor();
}

void CategoryItem::update() {
    // If the model no longer has the id, the tile keeps its last record.
    if (CategoryPtr current = CategoryModel::instance().getById(id())) category_ = current;
    pictureBox_->update();
    updateName();
}

void CategoryItem::changeColor() {
    background_->setTint(selected_ ? OrderTints::TILE_SELECTED : OrderTints::TILE_NORMAL);
    tfCategory_->setTint(selected_ ? OrderTints::TEXT_SELECTED : OrderTints::TEXT_NORMAL);
}

void CategoryItem::updateName() {
    // A tile without a category leaves the caption as it is.
    if (category_) tfCategory_->setText(category_->getName().toUpper());
}

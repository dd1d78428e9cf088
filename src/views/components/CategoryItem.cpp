#include "views/components/CategoryItem.h"

#include "core/FontManager.h"
#include "data/models/CategoryModel.h"
#include "views/components/OrderArt.h"

CategoryItem::CategoryItem(CategoryPtr category) : category_(std::move(category)) {
    setMouseChildren(false);
    background_ = OrderArt::box(QStringLiteral("btnCategory"), ITEM_WIDTH, ITEM_HEIGHT);
    addChild(background_);
    pictureBox_ =
        OrderArt::box(QStringLiteral("pictureBox"), ITEM_WIDTH, IMAGE_HEIGHT, 0x404040, 0);
    pictureBox_->setMouseEnabled(false);
    addChild(pictureBox_);
    tfCategory_ = OrderArt::text(QStringLiteral("tfCategory"), FontManager::META_BOLD,
                                 FontManager::FONT_BODY, 12, IMAGE_HEIGHT + 20, ITEM_WIDTH - 24, 26,
                                 platform::TextFormatAlign::Center);
    tfCategory_->setAutoSize(platform::TextFieldAutoSize::Center);
    addChild(tfCategory_);
    updateName();
    changeColor();
}

void CategoryItem::update() {
    if (CategoryPtr current = CategoryModel::instance().getById(id())) category_ = current;
    updateName();
}

void CategoryItem::changeColor() {
    background_->setTint(selected_ ? OrderArt::TILE_SELECTED : OrderArt::TILE_NORMAL);
    tfCategory_->setTint(selected_ ? OrderArt::TEXT_SELECTED : OrderArt::TEXT_NORMAL);
}

void CategoryItem::updateName() {
    if (category_) tfCategory_->setText(category_->getName().toUpper());
}

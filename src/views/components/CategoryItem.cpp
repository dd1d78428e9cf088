#include "views/components/CategoryItem.h"

#include "core/FontManager.h"
#include "data/models/CategoryModel.h"
#include "views/components/HeaderItem.h"
#include "views/components/OrderArt.h"

CategoryItem::CategoryItem(CategoryPtr category) : category_(std::move(category)) {
    setMouseChildren(false);
    background_ = OrderArt::box(QStringLiteral("btnCategory"), ITEM_WIDTH, ITEM_HEIGHT);
    addChild(background_);
    pictureBox_ = std::make_shared<HeaderItem>(category_);
    pictureBox_->setName(QStringLiteral("pictureBox"));
    pictureBox_->init(ITEM_WIDTH, IMAGE_HEIGHT);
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
    pictureBox_->update();
    updateName();
}

void CategoryItem::changeColor() {
    background_->setTint(selected_ ? OrderArt::TILE_SELECTED : OrderArt::TILE_NORMAL);
    tfCategory_->setTint(selected_ ? OrderArt::TEXT_SELECTED : OrderArt::TEXT_NORMAL);
}

void CategoryItem::updateName() {
    if (category_) tfCategory_->setText(category_->getName().toUpper());
}

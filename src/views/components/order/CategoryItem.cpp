/*
 * Builds a category tile from a library symbol and a picture made in code, and repaints it on
 * demand. Selection and record are plain state: changeColor() turns the first into tints, update()
 * looks the second up again by id.
 */
#include "views/components/order/CategoryItem.h"

#include "data/models/CategoryModel.h"
#include "views/components/HeaderItem.h"
#include "views/components/order/OrderTints.h"

using namespace Qt::StringLiterals;
using namespace data;

namespace views {

CategoryItem::CategoryItem(CategoryPtr category)
    : SymbolClip(u"mcCategoryItem"_s), _category(std::move(category)) {
    setMouseChildren(false);
    _background = child<platform::Sprite>(u"btnCategory"_s);
    _tfCategory = child<platform::TextField>(u"tfCategory"_s);
    _pictureBox = std::make_shared<HeaderItem>(_category);
    _pictureBox->setName(u"pictureBox"_s);
    _pictureBox->init(ITEM_WIDTH, IMAGE_HEIGHT);
    // Taking over the name's index puts the picture directly beneath the name.
    addChildAt(_pictureBox, getChildIndex(_tfCategory.get()));
    updateName();
    changeColor();
}

void CategoryItem::update() {
    // A category that the model no longer has keeps its last record, so the name stays.
    if (CategoryPtr current = CategoryModel::instance().getById(id())) _category = current;
    _pictureBox->update();
    updateName();
}

void CategoryItem::changeColor() {
    _background->setTint(_selected ? OrderTints::TILE_SELECTED : OrderTints::TILE_NORMAL);
    _tfCategory->setTint(_selected ? OrderTints::TEXT_SELECTED : OrderTints::TEXT_NORMAL);
}

void CategoryItem::updateName() {
    if (_category) _tfCategory->setText(_category->getName().toUpper());
}

}  // namespace views

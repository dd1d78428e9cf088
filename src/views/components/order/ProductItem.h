#pragma once

#include "data/models/vo/Product.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

#include <QList>

#include <memory>
#include <vector>

namespace core {
class FoodInfoEnum;
}  // namespace core

namespace views {

class HeaderItem;

// A product tile of the products grid: picture, name with units, price or the
// unavailable mark, promotion mark and food icons, lit while selected.
class ProductItem : public platform::library::SymbolClip {
public:
    static constexpr unsigned ITEM_WIDTH = 309;
    static constexpr unsigned ITEM_HEIGHT = 280;
    static constexpr unsigned IMAGE_HEIGHT = 173;

    explicit ProductItem(data::ProductPtr product);
    QString typeName() const override { return QStringLiteral("ProductItem"); }

    bool isSelected() const { return _selected; }
    const data::ProductPtr& product() const { return _product; }
    QString id() const { return _product ? _product->id() : QString(); }
    QList<const core::FoodInfoEnum*> foodInfo() const;

    // Takes the model's current record of its id and shows it again; the food
    // icons stay as they were built.
    void update();
    void select();
    void unselect();
    void moveTo(double x, double y) { setPosition(x, y); }

protected:
    void onRemovedFromStage() override;

private:
    void applyColors();
    void updatePromotionIcon();
    void updateAvailability();
    void updateTexts();
    void placeLitIcons();
    void dropLitIcons();
    void addOffIcons();
    void dropOffIcons();

    data::ProductPtr _product;
    QList<const core::FoodInfoEnum*> _foodInfo;
    bool _selected = false;
    std::shared_ptr<platform::Sprite> _background;
    std::shared_ptr<HeaderItem> _pictureBox;
    std::shared_ptr<platform::TextField> _tfProduct;
    std::shared_ptr<platform::TextField> _tfPrice;
    std::shared_ptr<platform::MovieClip> _iconUnavailable;
    std::shared_ptr<platform::MovieClip> _promotionIcon;
    std::vector<std::shared_ptr<platform::DisplayObject>> _offIcons;
    std::vector<std::shared_ptr<platform::DisplayObject>> _litIcons;
};

}  // namespace views

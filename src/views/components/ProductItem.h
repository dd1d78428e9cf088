#pragma once

#include "data/models/vo/Product.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

#include <QList>

#include <memory>
#include <vector>

class FoodInfoEnum;
class HeaderItem;

// A product tile of the products grid: picture, name with units, price or the
// unavailable mark, promotion mark and food icons, lit while selected.
class ProductItem : public platform::library::SymbolClip {
public:
    static constexpr unsigned ITEM_WIDTH = 309;
    static constexpr unsigned ITEM_HEIGHT = 280;
    static constexpr unsigned IMAGE_HEIGHT = 173;

    explicit ProductItem(ProductPtr product);
    QString typeName() const override { return QStringLiteral("ProductItem"); }

    bool isSelected() const { return selected_; }
    const ProductPtr& product() const { return product_; }
    QString id() const { return product_ ? product_->id() : QString(); }
    QList<const FoodInfoEnum*> foodInfo() const;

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

    ProductPtr product_;
    QList<const FoodInfoEnum*> foodInfo_;
    bool selected_ = false;
    std::shared_ptr<platform::Sprite> background_;
    std::shared_ptr<HeaderItem> pictureBox_;
    std::shared_ptr<platform::TextField> tfProduct_;
    std::shared_ptr<platform::TextField> tfPrice_;
    std::shared_ptr<platform::MovieClip> iconUnavailable_;
    std::shared_ptr<platform::MovieClip> promotionIcon_;
    std::vector<std::shared_ptr<platform::DisplayObject>> offIcons_;
    std::vector<std::shared_ptr<platform::DisplayObject>> litIcons_;
};

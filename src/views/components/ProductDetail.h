#pragma once

#include "data/models/vo/Product.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"
#include "platform/tween/Timeline.h"

#include <memory>
#include <vector>

class HeaderItem;
class OrderWidget;
class ProductConfirm;
class PromotionPager;

// The overlay that shows one product in full and takes its order. Raises the
// bubbling "close" when it has closed; its owner removes it then. Frame 1 is
// the layout without promotions, frame 2 the one with the pager.
class ProductDetail : public platform::library::SymbolClip {
public:
    static inline const QString CLOSE = QStringLiteral("close");
    static constexpr unsigned ITEM_WIDTH = 500;
    static constexpr double PICTURE_HEIGHT = 281;

    ProductDetail(ProductPtr product, unsigned quantity);
    QString typeName() const override { return QStringLiteral("ProductDetail"); }

    const ProductPtr& product() const { return product_; }
    // Shown without ordering.
    void removeOrderWidget();
    // Takes the model's current record and shows its promotions, availability
    // and texts again; the picture and the food icons stay.
    void update();

    const std::shared_ptr<OrderWidget>& orderWidget() const { return orderWidget_; }
    const std::shared_ptr<PromotionPager>& pager() const { return pager_; }

protected:
    void onRemovedFromStage() override;

private:
    void gotoFrame(int frame);
    void layout();
    void onTap(platform::Event& e);
    void close();
    void order();
    void putOnOrderWidget();
    void putOnFoodIcons();
    void takeOffFoodIcons();
    void updatePager();
    void updateAvailability();
    void updateTexts();

    ProductPtr product_;
    bool hasPromotion_;
    bool closing_ = false;
    bool widgetRemoved_ = false;
    std::shared_ptr<platform::Sprite> cover_;
    std::shared_ptr<platform::Sprite> column_;
    std::shared_ptr<HeaderItem> pictureBox_;
    std::shared_ptr<platform::TextField> tfProduct_;
    std::shared_ptr<platform::TextField> tfDescription_;
    std::shared_ptr<platform::MovieClip> iconUnavailable_;
    std::shared_ptr<platform::TextField> tfUnavailable_;
    std::shared_ptr<OrderWidget> orderWidget_;
    std::shared_ptr<PromotionPager> pager_;
    std::shared_ptr<ProductConfirm> confirm_;
    std::shared_ptr<platform::tween::Timeline> opening_;
    std::vector<std::shared_ptr<platform::DisplayObject>> foodIcons_;
    // The opening, which a close plays backwards; removal stops it.
    platform::Scope _opening;
    platform::Scope _scope;
};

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

namespace views {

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

    ProductDetail(data::ProductPtr product, unsigned quantity);
    QString typeName() const override { return QStringLiteral("ProductDetail"); }

    const data::ProductPtr& product() const { return _product; }
    // Shown without ordering.
    void removeOrderWidget();
    // Takes the model's current record and shows its promotions, availability
    // and texts again; the picture and the food icons stay.
    void update();

    const std::shared_ptr<OrderWidget>& orderWidget() const { return _orderWidget; }
    const std::shared_ptr<PromotionPager>& pager() const { return _pager; }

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

    data::ProductPtr _product;
    bool _hasPromotion;
    bool _closing = false;
    bool _widgetRemoved = false;
    std::shared_ptr<platform::Sprite> _cover;
    std::shared_ptr<platform::Sprite> _column;
    std::shared_ptr<HeaderItem> _pictureBox;
    std::shared_ptr<platform::TextField> _tfProduct;
    std::shared_ptr<platform::TextField> _tfDescription;
    std::shared_ptr<platform::MovieClip> _iconUnavailable;
    std::shared_ptr<platform::TextField> _tfUnavailable;
    std::shared_ptr<OrderWidget> _orderWidget;
    std::shared_ptr<PromotionPager> _pager;
    std::shared_ptr<ProductConfirm> _confirm;
    std::shared_ptr<platform::tween::Timeline> _opening;
    std::vector<std::shared_ptr<platform::DisplayObject>> _foodIcons;
    // The opening, which a close plays backwards; removal stops it.
    platform::Scope _openingScope;
    platform::Scope _scope;
};

}  // namespace views

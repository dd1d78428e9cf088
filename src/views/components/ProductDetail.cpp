/*
 * Shows one product over a dimming cover, with picture, texts, food icons, promotion pager and
 * order widget. A timeline fades the parts in, and its picture step puts the order widget on. A
 * tap on the cover plays the same timeline backwards and then sends CLOSE; an order sends CLOSE
 * once its confirmation is done. update() takes the current product record and refreshes pager,
 * availability and texts in place.
 */
#include "views/components/ProductDetail.h"

#include "core/FontManager.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/OrderManager.h"
#include "data/models/ProductModel.h"
#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"
#include "views/components/FoodIcons.h"
#include "views/components/HeaderItem.h"
#include "views/components/OrderMenuLayout.h"
#include "views/components/OrderWidget.h"
#include "views/components/ProductConfirm.h"
#include "views/components/ProductTexts.h"
#include "views/components/PromotionPager.h"

#include <QJsonObject>

namespace tw = platform::tween;

namespace {

constexpr double COLUMN_X = 390;

// The detail picture of a product: its own file at the detail width.
class DetailPicture : public IAsset {
public:
    explicit DetailPicture(ProductPtr product) : product_(std::move(product)) {}
    QString id() const override { return product_ ? product_->id() : QString(); }
    // A product without a picture file gives an empty address, which makes HeaderItem show its
    // placeholder.
    QString imageUrl() const override {
        return product_ && !product_->imageFile().isEmpty() ? product_->getDetailFileUrl()
                                                            : QString();
    }
    QString imageFile() const override {
        return product_ ? product_->getDetailFileName() : QString();
    }

private:
    ProductPtr product_;
};

// Where the parts made in code go, by the promotion flag taken at
// construction (not by the frame, which an unavailable product leaves at 1:
// its picture must not jump when it becomes available). The symbol's own
// parts move with its keyframes.
struct FrameLayout {
    double pictureY, widgetY, iconY;
};
constexpr FrameLayout kWithout{110, 627, 560};
constexpr FrameLayout kWith{60, 670, 610};

}  // namespace

ProductDetail::ProductDetail(ProductPtr product, unsigned quantity)
    : SymbolClip(QStringLiteral("mcProductDetail")),
      product_(std::move(product)),
      hasPromotion_(product_ && product_->hasPromotion()) {
    setName(QStringLiteral("mcProductDetail"));
    cover_ = child<platform::Sprite>(QStringLiteral("mcCover"));
    // The column takes the taps that miss its parts, so only the cover closes.
    column_ = child<platform::Sprite>(QStringLiteral("mcColumn"));
    tfProduct_ = child<platform::TextField>(QStringLiteral("tfProduct"));
    tfDescription_ = child<platform::TextField>(QStringLiteral("tfDescription"));
    iconUnavailable_ = child<platform::MovieClip>(QStringLiteral("mcIconUnavailable"));
    tfUnavailable_ = child<platform::TextField>(QStringLiteral("tfUnavailable"));

    pictureBox_ = std::make_shared<HeaderItem>(std::make_shared<DetailPicture>(product_));
    pictureBox_->setName(QStringLiteral("pictureBox"));
    pictureBox_->setX(COLUMN_X);
    pictureBox_->setAlpha(0);
    pictureBox_->init(ITEM_WIDTH, PICTURE_HEIGHT);
    // Takes the index of the product name, so the picture lies just below it and the texts draw on
    // top.
    addChildAt(pictureBox_, getChildIndex(tfProduct_.get()));

    // Created now because layout() positions it, but added only by putOnOrderWidget().
    orderWidget_ = std::make_shared<OrderWidget>(product_ ? product_->price : 0, quantity);
    // Called directly, as gotoFrame() runs only for an available promotion and would leave other
    // products without positions.
    layout();

    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
    addEventListener(_scope, OrderWidget::ORDER_PRODUCT, [this](platform::Event&) { order(); });

    // The last argument of each step is its start time: the cover runs from 0 to 0.3 s, the
    // picture from 0.1 to 0.6, the name from 0.7 to 1.0 and the description from 0.8 to 1.1.
    opening_ = tw::Timeline::create(_opening);
    opening_->to(*cover_, 0.3, tw::Vars({{"alpha", 0.8}}).ease(tw::ease::quadOut), 0);
    opening_->to(*pictureBox_, 0.5,
                 tw::Vars({{"alpha", 1}}).ease(tw::ease::quadInOut).onComplete([this] {
                     putOnOrderWidget();
                 }),
                 0.1);
    opening_->to(*tfProduct_, 0.3, tw::Vars({{"alpha", 1}}).ease(tw::ease::quadOut), 0.7);
    opening_->to(*tfDescription_, 0.3, tw::Vars({{"alpha", 1}}).ease(tw::ease::quadOut), 0.8);
    // Reached only through close(), which runs the timeline back to its start.
    opening_->setOnReverseComplete([this] { dispatchEvent(CLOSE, true); });

    updatePager();
    updateAvailability();
    updateTexts();
    // Falls after the last fade, which ends at 1.1 s. Being tied to the scope, it is cancelled
    // when the detail closes earlier.
    tw::delayedCall(_scope, 1.5, [this] { putOnFoodIcons(); });
}

void ProductDetail::removeOrderWidget() {
    // Remembered because updateAvailability() would otherwise show the widget again at the next
    // update.
    widgetRemoved_ = true;
    orderWidget_->setVisible(false);
}

void ProductDetail::update() {
    if (product_)
        if (ProductPtr current = ProductModel::instance().getById(product_->id()))
            product_ = current;
    updatePager();
    updateAvailability();
    updateTexts();
}

void ProductDetail::onRemovedFromStage() {
    // The timeline has a scope of its own, so both must be cleared. A removal in the middle of
    // closing then sends no CLOSE.
    _opening.clear();
    _scope.clear();
}

void ProductDetail::gotoFrame(int frame) {
    if (currentFrame() == frame) return;
    gotoAndStop(frame);
    layout();
}

void ProductDetail::layout() {
    const FrameLayout& f = hasPromotion_ ? kWith : kWithout;
    pictureBox_->setY(f.pictureY);
    orderWidget_->setY(f.widgetY);
    for (const auto& icon : foodIcons_) icon->setY(f.iconY);
}

void ProductDetail::onTap(platform::Event& e) {
    // Taps go no further than the detail, including those that hit nothing of use.
    e.stopPropagation();
    if (!closing_ && e.target() == cover_.get()) close();
}

void ProductDetail::close() {
    closing_ = true;
    // Ends the tap and order listeners and any waiting food icons. The timeline is held by the
    // other scope, because it must still run backwards.
    _scope.clear();
    // A tap on the cover during the opening can come before the widget was added.
    if (orderWidget_->parent() == this) removeChild(orderWidget_);
    takeOffFoodIcons();
    // Played back at 2.5 times the speed, the full 1.1 s take 0.44 s.
    opening_->setTimeScale(2.5);
    opening_->reverse();
}

void ProductDetail::order() {
    // The confirmation is never cleared again, so one detail view places one order at most.
    if (confirm_ || !product_) return;
    orderWidget_->setLocked(true);
    // Closes straight from the confirmation, without the reversed timeline.
    confirm_ = std::make_shared<ProductConfirm>([this] { dispatchEvent(CLOSE, true); });
    addChild(confirm_);
    OrderManager::instance().add(QJsonObject{{"productId", product_->id()},
                                             {"quantity", int(orderWidget_->orderedQuantity())}});
}

void ProductDetail::putOnOrderWidget() {
    if (closing_) return;
    addChildAt(orderWidget_, getChildIndex(iconUnavailable_.get()));
    // The widget starts out invisible, and the product may have changed during the opening.
    updateAvailability();
}

void ProductDetail::putOnFoodIcons() {
    if (!product_) return;
    const auto food = product_->foodInfo();
    const auto xs = OrderMenuLayout::detailIconXs(food.size());
    // The same choice as in layout(), which moves only icons that are already there.
    const double y = (hasPromotion_ ? kWith : kWithout).iconY;
    for (int i = 0; i < food.size(); ++i)
        foodIcons_.push_back(FoodIcons::instance().place(food[i], *this, xs[i], y,
                                                         OrderMenuLayout::DETAIL_ICON_SIZE));
}

void ProductDetail::takeOffFoodIcons() {
    FoodIcons::takeOff(foodIcons_, *this);
}

void ProductDetail::updatePager() {
    // Rebuilt on each update, so that the pager gets the product's current promotions.
    if (pager_) {
        removeChild(pager_);
        pager_.reset();
    }
    if (hasPromotion_ && product_ && product_->isAvailable) {
        gotoFrame(2);
        pager_ = std::make_shared<PromotionPager>(product_->promotions);
        addChildAt(pager_, getChildIndex(iconUnavailable_.get()));
    }
}

void ProductDetail::updateAvailability() {
    const bool available = product_ && product_->isAvailable;
    // Both conditions count: a widget taken off by removeOrderWidget() stays hidden even for an
    // available product.
    orderWidget_->setVisible(available && !widgetRemoved_);
    iconUnavailable_->setVisible(!available);
    tfUnavailable_->setVisible(!available);
}

void ProductDetail::updateTexts() {
    if (!product_) return;
    const ProductNameLine line = ProductNameLine::of(*product_);
    tfProduct_->setText(line.text());
    platform::TextFormat nameFormat;
    nameFormat.font = FontManager::META_BLACK;
    nameFormat.size = 22;
    nameFormat.color = 0xFFFFFF;
    // Only the name part of the line gets this format: a name of 4 characters gives the range 0 to
    // 4. It has to follow setText(), as the range refers to the new text.
    tfProduct_->setTextFormat(nameFormat, 0, int(line.name.size()));
    tfDescription_->setText(product_->getDescription());
    // The price is passed on only while the product can be ordered; otherwise the notice is
    // written, in the current language.
    if (product_->isAvailable)
        orderWidget_->update(product_->price);
    else
        tfUnavailable_->setText(L::i18n(Index::LABEL_PRODUCT_UNAVAILABLE));
}

/*
 * Runs the product overlay from its staged opening through ordering to its closing. One timeline
 * fades the parts in and, played backwards by close(), fades them out and sends CLOSE; after an
 * order the confirmation's callback sends CLOSE instead. Listeners and the delayed icon call live
 * in _scope, the timeline in _openingScope, so closing can end the first and still play the
 * second. update() takes the model's current record and rebuilds the pager, availability and texts
 * from it.
 */
#include "views/components/order/ProductDetail.h"

#include "core/FontManager.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/OrderManager.h"
#include "data/models/ProductModel.h"
#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"
#include "views/components/HeaderItem.h"
#include "views/components/order/FoodIcons.h"
#include "views/components/order/OrderMenuLayout.h"
#include "views/components/order/OrderWidget.h"
#include "views/components/order/ProductConfirm.h"
#include "views/components/order/ProductTexts.h"
#include "views/components/promotions/PromotionPager.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace views {

namespace tw = platform::tween;

namespace {

constexpr double COLUMN_X = 390;

// The detail picture of a product: its own file at the detail width.
class DetailPicture : public IAsset {
public:
    // Adapts a product to the asset interface that the picture box takes, so the box gets the
    // detail file instead of the product's usual picture. A null product or one without an image
    // file gives an empty URL.
    explicit DetailPicture(ProductPtr product) : _product(std::move(product)) {}
    QString id() const override { return _product ? _product->id() : QString(); }
    QString imageUrl() const override {
        return _product && !_product->imageFile().isEmpty() ? _product->getDetailFileUrl()
                                                            : QString();
    }
    QString imageFile() const override {
        return _product ? _product->getDetailFileName() : QString();
    }

private:
    ProductPtr _product;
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

// The order of steps matters: layout() and updateAvailability() use the picture box and the order
// widget without a null check, so both are made before either call.
ProductDetail::ProductDetail(ProductPtr product, unsigned quantity)
    : SymbolClip(u"mcProductDetail"_s),
      _product(std::move(product)),
      _hasPromotion(_product && _product->hasPromotion()) {
    setName(u"mcProductDetail"_s);
    _cover = child<platform::Sprite>(u"mcCover"_s);
    // The column takes the taps that miss its parts, so only the cover closes.
    _column = child<platform::Sprite>(u"mcColumn"_s);
    _tfProduct = child<platform::TextField>(u"tfProduct"_s);
    _tfDescription = child<platform::TextField>(u"tfDescription"_s);
    _iconUnavailable = child<platform::MovieClip>(u"mcIconUnavailable"_s);
    _tfUnavailable = child<platform::TextField>(u"tfUnavailable"_s);

    _pictureBox = std::make_shared<HeaderItem>(std::make_shared<DetailPicture>(_product));
    _pictureBox->setName(u"pictureBox"_s);
    _pictureBox->setX(COLUMN_X);
    _pictureBox->setAlpha(0);
    _pictureBox->init(ITEM_WIDTH, PICTURE_HEIGHT);
    addChildAt(_pictureBox, getChildIndex(_tfProduct.get()));

    // Made now but not yet a child: putOnOrderWidget() adds it once the picture has faded in.
    // Until then price, quantity and visibility can already be set on it.
    _orderWidget = std::make_shared<OrderWidget>(_product ? _product->price : 0, quantity);
    layout();

    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
    // The widget's order event bubbles, so it is heard here although the widget is added later.
    addEventListener(_scope, OrderWidget::ORDER_PRODUCT, [this](platform::Event&) { order(); });

    // The times at the end of each call are absolute positions: the last fade starts at 0.8 s and
    // takes 0.3 s, so the opening lasts 1.1 s.
    _opening = tw::Timeline::create(_openingScope);
    _opening->to(*_cover, 0.3, tw::Vars({{"alpha", 0.8}}).ease(tw::ease::quadOut), 0);
    _opening->to(*_pictureBox, 0.5,
                 tw::Vars({{"alpha", 1}}).ease(tw::ease::quadInOut).onComplete([this] {
                     putOnOrderWidget();
                 }),
                 0.1);
    _opening->to(*_tfProduct, 0.3, tw::Vars({{"alpha", 1}}).ease(tw::ease::quadOut), 0.7);
    _opening->to(*_tfDescription, 0.3, tw::Vars({{"alpha", 1}}).ease(tw::ease::quadOut), 0.8);
    // Reached only by playing backwards, so a finished opening does not send CLOSE.
    _opening->setOnReverseComplete([this] { dispatchEvent(CLOSE, true); });

    updatePager();
    updateAvailability();
    updateTexts();
    // Comes after the 1.1 s opening. Closing or leaving the stage earlier clears _scope and with
    // it this call, so no shared icon is taken by a detail that is going.
    tw::delayedCall(_scope, 1.5, [this] { putOnFoodIcons(); });
}

void ProductDetail::removeOrderWidget() {
    // The flag keeps the widget hidden for good; without it the next updateAvailability() would
    // show it again for an available product.
    _widgetRemoved = true;
    _orderWidget->setVisible(false);
}

void ProductDetail::update() {
    // A product that the model no longer has keeps its last record. _hasPromotion is not taken
    // again, so the parts stay where they were placed at construction.
    if (_product)
        if (ProductPtr current = ProductModel::instance().getById(_product->id()))
            _product = current;
    updatePager();
    updateAvailability();
    updateTexts();
}

void ProductDetail::onRemovedFromStage() {
    // Both scopes go, so neither the timeline nor the delayed call acts on a detail that is off
    // the stage.
    _openingScope.clear();
    _scope.clear();
}

void ProductDetail::gotoFrame(int frame) {
    if (currentFrame() == frame) return;
    gotoAndStop(frame);
    layout();
}

void ProductDetail::layout() {
    const FrameLayout& f = _hasPromotion ? kWith : kWithout;
    _pictureBox->setY(f.pictureY);
    _orderWidget->setY(f.widgetY);
    for (const auto& icon : _foodIcons) icon->setY(f.iconY);
}

void ProductDetail::onTap(platform::Event& e) {
    e.stopPropagation();
    // _closing lets only the first tap on the cover start the closing.
    if (!_closing && e.target() == _cover.get()) close();
}

void ProductDetail::close() {
    _closing = true;
    // Ends the tap and order listeners and a pending icon call. The timeline is in _openingScope
    // and has to survive this, as it carries the fade-out and the CLOSE event.
    _scope.clear();
    // Before the picture has faded in, the widget is not a child yet and there is nothing to
    // remove.
    if (_orderWidget->parent() == this) removeChild(_orderWidget);
    takeOffFoodIcons();
    // A fully opened detail closes in 1.1 / 2.5 = 0.44 s; one closed during its opening has less
    // to play back.
    _opening->setTimeScale(2.5);
    _opening->reverse();
}

void ProductDetail::order() {
    // _confirm is not reset after an order, so one detail places at most one order.
    if (_confirm || !_product) return;
    _orderWidget->setLocked(true);
    // The detail closes from the confirmation's callback, not from the order call below.
    _confirm = std::make_shared<ProductConfirm>([this] { dispatchEvent(CLOSE, true); });
    addChild(_confirm);
    OrderManager::instance().add(QJsonObject{{"productId", _product->id()},
                                             {"quantity", int(_orderWidget->orderedQuantity())}});
}

void ProductDetail::putOnOrderWidget() {
    // Keeps the widget off a detail that is already fading out.
    if (_closing) return;
    // Inserted at the index of the unavailable mark, so the widget lies beneath it.
    addChildAt(_orderWidget, getChildIndex(_iconUnavailable.get()));
    updateAvailability();
}

void ProductDetail::putOnFoodIcons() {
    if (!_product) return;
    const auto food = _product->foodInfo();
    // One x per icon, in the same order as the flags: with three, the first stands at 616 and the
    // others at 556 and 676.
    const auto xs = OrderMenuLayout::detailIconXs(food.size());
    const double y = (_hasPromotion ? kWith : kWithout).iconY;
    for (int i = 0; i < food.size(); ++i)
        _foodIcons.push_back(FoodIcons::instance().place(food[i], *this, xs[i], y,
                                                         OrderMenuLayout::DETAIL_ICON_SIZE));
}

void ProductDetail::takeOffFoodIcons() {
    // Icons are shared: one that a tile has taken back meanwhile stays there, and the list is
    // emptied either way.
    FoodIcons::takeOff(_foodIcons, *this);
}

void ProductDetail::updatePager() {
    // The pager is built from a fixed promotions list, so each update drops the old one and makes
    // another.
    if (_pager) {
        removeChild(_pager);
        _pager.reset();
    }
    if (_hasPromotion && _product && _product->isAvailable) {
        // The frame changes before the pager goes in, so the index below is read from the display
        // list of frame 2. The detail stays on that frame if the product later becomes
        // unavailable; only the pager goes.
        gotoFrame(2);
        _pager = std::make_shared<PromotionPager>(_product->promotions);
        addChildAt(_pager, getChildIndex(_iconUnavailable.get()));
    }
}

void ProductDetail::updateAvailability() {
    // A missing product counts as unavailable.
    const bool available = _product && _product->isAvailable;
    _orderWidget->setVisible(available && !_widgetRemoved);
    _iconUnavailable->setVisible(!available);
    _tfUnavailable->setVisible(!available);
}

void ProductDetail::updateTexts() {
    if (!_product) return;
    const ProductNameLine line = ProductNameLine::of(*_product);
    _tfProduct->setText(line.text());
    platform::TextFormat nameFormat;
    nameFormat.font = FontManager::META_BLACK;
    nameFormat.size = 22;
    nameFormat.color = 0xFFFFFF;
    // Formats only the name at the start of the line, and has to follow setText() because the
    // range refers to the new text.
    _tfProduct->setTextFormat(nameFormat, 0, int(line.name.size()));
    _tfDescription->setText(_product->getDescription());
    // The price is written only while the product can be ordered, the notice only while it cannot;
    // updateAvailability() decides which of the two is seen.
    if (_product->isAvailable)
        _orderWidget->update(_product->price);
    else
        _tfUnavailable->setText(L::i18n(Index::LABEL_PRODUCT_UNAVAILABLE));
}

}  // namespace views

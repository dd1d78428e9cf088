/*
 * Shows one category's available products as a grid and opens a detail over it when a tile is
 * tapped. build() creates the tiles, and buildScroller() then puts them in the container and sets
 * up scrolling. While detail_ is set the grid ignores taps, and the back button closes the detail;
 * without one it runs the owner's callback. Closing the detail by either route goes through
 * removeDetail() and lights the clicked tile again.
 */
#include "views/CategoryProductsPage.h"

#include "core/event/AppEvent.h"
#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"
#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"
#include "views/OrderMenuPage.h"
#include "views/OrderMenuRoad.h"
#include "views/components/OrderMenuLayout.h"
#include "views/components/ProductDetail.h"
#include "views/components/ProductItem.h"

namespace tw = platform::tween;

CategoryProductsPage::CategoryProductsPage(const QString& categoryId) : categoryId_(categoryId) {
    setName(QStringLiteral("CategoryProductsPage"));
    CategoryPtr category = CategoryModel::instance().getById(categoryId);
    // An id the model does not know gives an empty title here and an empty grid in build().
    OrderMenuPage::showHeader(*this, category ? category->getName() : QString());
    listeners_ +=
        addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
    // The detail raises this event as a child of the page, so one listener here serves each detail
    // that is opened.
    listeners_ += addEventListener(ProductDetail::CLOSE, [this](platform::Event&) { onClose(); });
    listeners_ += ProductModel::instance().on<AppEvent>(AppEvent::UPDATE_COMPLETE,
                                                        [this](AppEvent& e) { onUpdate(e); });
    OrderMenuPage::scheduleBuild(
        this, [this] { build(); }, [this] { buildScroller(); });
}

CategoryProductsPage::~CategoryProductsPage() {
    // The scheduled build captures this page, so it must not outlive it. The check covers
    // destruction after the runtime context has gone, when there is no scheduler left to ask.
    if (platform::Context::hasCurrent()) tw::killDelayedCallsTo(this);
}

void CategoryProductsPage::build() {
    std::vector<ProductPtr> products;
    if (CategoryPtr category = CategoryModel::instance().getById(categoryId_))
        products = category->getAvailableProducts();
    mcContainer = std::make_shared<platform::Sprite>();
    for (std::size_t i = 0; i < products.size(); ++i) {
        auto tile = std::make_shared<ProductItem>(products[i]);
        tile->setName(QStringLiteral("productItem_") + QString::number(i));
        const QPointF at = OrderMenuLayout::tilePosition(i, OrderMenuLayout::PRODUCT_ROW_STEP);
        tile->moveTo(at.x(), at.y());
        tiles_.push_back(tile);
    }
}

void CategoryProductsPage::buildScroller() {
    for (const auto& tile : tiles_) mcContainer->addChild(tile);
    mcContainer->setX(0);
    setSnapPoints(
        OrderMenuLayout::snapPoints(tiles_.size(), OrderMenuLayout::PRODUCT_ROW_STEP, LIST_TOP));
    if (!tiles_.empty()) {
        clicked_ = tiles_.front();
        clicked_->select();
        // The selected tile becomes the last child, so that it is drawn above its neighbours.
        mcContainer->setChildIndex(clicked_.get(), mcContainer->numChildren() - 1);
    }
    initScroller(0, LIST_TOP);
}

void CategoryProductsPage::onTap(platform::Event& e) {
    e.stopPropagation();
    // The back button answers during a throw too.
    if (OrderMenuPage::within(e.target(), btnBack().get())) {
        // With a detail open the first back tap only returns to the grid; a second one leaves the
        // page.
        if (detail_) {
            removeDetail();
            if (clicked_) clicked_->select();
        } else if (callback_) {
            // The callback may release the owner's reference to this page, so one is held here
            // until it returns.
            auto self = sharedAs<CategoryProductsPage>();
            callback_(*this);
        }
        return;
    }
    if (detail_ || !tapAllowed()) return;
    for (const auto& tile : tiles_) {
        if (!OrderMenuPage::within(e.target(), tile.get())) continue;
        // The old tile is unlit now, but the tapped one is lit only when its detail closes.
        if (clicked_) clicked_->unselect();
        clicked_ = tile;
        // The model's current record is preferred; the tile's own copy serves when the id is no
        // longer found.
        ProductPtr product = ProductModel::instance().getById(tile->id());
        if (!product) product = tile->product();
        detail_ = std::make_shared<ProductDetail>(product, 1);
        addChild(detail_);
        // The back button stays in reach over the detail.
        setChildIndex(btnBack().get(), numChildren() - 1);
        return;
    }
}

void CategoryProductsPage::onClose() {
    removeDetail();
    if (clicked_) clicked_->select();
}

void CategoryProductsPage::removeDetail() {
    if (!detail_) return;
    // The detail may be the one raising "close": it is kept until the next one goes.
    retired_ = std::move(detail_);
    removeChild(retired_);
}

void CategoryProductsPage::onUpdate(AppEvent& e) {
    std::vector<ProductPtr> shown;
    // The list is filled in tile order, so the indexes that come back can be used on tiles_
    // directly.
    for (const auto& tile : tiles_) shown.push_back(tile->product());
    for (std::size_t i : OrderMenuRoad::tilesToRefresh(shown, e.updatedId())) tiles_[i]->update();
    // An open detail is refreshed on each update, whichever id changed.
    if (detail_) detail_->update();
}

void CategoryProductsPage::localize() {
    for (const auto& tile : tiles_) tile->update();
    if (detail_) detail_->update();
}

void CategoryProductsPage::onRemovedFromStage() {
    // Delayed calls and listeners go first, so that neither reaches the page during or after
    // cleanup().
    tw::killDelayedCallsTo(this);
    listeners_.clear();
    cleanup();
}

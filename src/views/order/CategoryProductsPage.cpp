/*
 * Lists the available products of one category and opens a detail over the grid when a tile is
 * tapped. The grid is built in the two steps of OrderMenuPage::scheduleBuild, and its tiles are
 * made from ProductModel as their rows come into view. The lit tile is remembered by its place in
 * _clicked. While _detail is set, taps on tiles are ignored, and both the detail's close event and
 * the back button remove it and light the tile again. Without a detail the back button runs the
 * owner's callback, which may let go of this page.
 */
#include "views/order/CategoryProductsPage.h"

#include "core/event/AppEvent.h"
#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"
#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"
#include "views/components/order/OrderMenuLayout.h"
#include "views/components/order/ProductDetail.h"
#include "views/components/order/ProductItem.h"
#include "views/order/OrderMenuPage.h"
#include "views/order/OrderMenuRoad.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace views {

namespace tw = platform::tween;

CategoryProductsPage::CategoryProductsPage(const QString& categoryId) : _categoryId(categoryId) {
    setName(u"CategoryProductsPage"_s);
    CategoryPtr category = CategoryModel::instance().getById(categoryId);
    // An id the model lacks gives an empty title here, and build() then leaves _products empty, so
    // the page comes up without tiles.
    OrderMenuPage::showHeader(_scope, *this, category ? category->getName() : QString());
    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
    // The listener sits on the page rather than on a detail, so one registration serves each
    // detail opened later.
    addEventListener(_scope, ProductDetail::CLOSE, [this](platform::Event&) { onClose(); });
    ProductModel::instance().on<AppEvent>(_scope, AppEvent::UPDATE_COMPLETE,
                                          [this](AppEvent& e) { onUpdate(e); });
    OrderMenuPage::scheduleBuild(
        _scope, [this] { build(); }, [this] { buildScroller(); });
}

void CategoryProductsPage::build() {
    if (CategoryPtr category = CategoryModel::instance().getById(_categoryId))
        _products = category->getAvailableProducts();
    mcContainer = std::make_shared<platform::Sprite>();
    setRows({_products.size(), OrderMenuLayout::COLUMNS, OrderMenuLayout::PRODUCT_ROW_STEP},
            [this](std::size_t i) { return makeTile(i); });
}

std::shared_ptr<ProductItem> CategoryProductsPage::makeTile(std::size_t index) {
    // The model's current record: it may have changed while the row was away.
    ProductPtr product = ProductModel::instance().getById(_products[index]->id());
    auto tile = std::make_shared<ProductItem>(product ? product : _products[index]);
    // The name carries the place in the list, not the product's id.
    tile->setName(u"productItem_"_s + QString::number(index));
    const QPointF at = OrderMenuLayout::tilePosition(index, OrderMenuLayout::PRODUCT_ROW_STEP);
    tile->moveTo(at.x(), at.y());
    if (_clicked == index) tile->select();
    return tile;
}

std::vector<std::shared_ptr<ProductItem>> CategoryProductsPage::tiles() const {
    std::vector<std::shared_ptr<ProductItem>> out;
    for (const auto& [index, tile] : rows().built())
        out.push_back(std::static_pointer_cast<ProductItem>(tile));
    return out;
}

std::shared_ptr<ProductItem> CategoryProductsPage::clickedTile() const {
    return _clicked ? std::static_pointer_cast<ProductItem>(rows().tileAt(*_clicked)) : nullptr;
}

void CategoryProductsPage::selectClicked() {
    auto tile = clickedTile();
    // Nothing is clicked or its row is out of view; in the second case makeTile() selects the tile
    // when the row returns.
    if (!tile) return;
    tile->select();
    // Lit, it stands over its neighbours.
    mcContainer->setChildIndex(tile.get(), mcContainer->numChildren() - 1);
}

void CategoryProductsPage::buildScroller() {
    mcContainer->setX(0);
    setSnapPoints(
        OrderMenuLayout::snapPoints(_products.size(), OrderMenuLayout::PRODUCT_ROW_STEP, LIST_TOP));
    // An empty list leaves _clicked unset, and clickedTile() then gives null.
    if (!_products.empty()) {
        _clicked = 0;
        selectClicked();
    }
    initScroller(0, LIST_TOP);
}

void CategoryProductsPage::onTap(platform::Event& e) {
    e.stopPropagation();
    // The back button answers during a throw too.
    if (OrderMenuPage::within(e.target(), btnBack().get())) {
        // With a detail open, the first tap on back closes only the detail, and a second one
        // leaves the page.
        if (_detail) {
            removeDetail();
            selectClicked();
        } else if (_callback) {
            // The callback may drop the owner's last reference, as CategoryPage's does when it
            // resets its overlay. This one keeps the page, and the callback stored in it, alive
            // until the call has returned.
            auto self = sharedAs<CategoryProductsPage>();
            _callback(*this);
        }
        return;
    }
    // An open detail blocks the tiles beneath it, and a tap during a throw selects nothing.
    if (_detail || !tapAllowed()) return;
    for (const auto& [index, shown] : rows().built()) {
        if (!OrderMenuPage::within(e.target(), shown.get())) continue;
        auto tile = std::static_pointer_cast<ProductItem>(shown);
        // The old tile goes dark now, but the new one is not selected yet: selectClicked() does
        // that once the detail is gone. The old tile may be out of view, hence the test.
        if (auto old = clickedTile()) old->unselect();
        _clicked = index;
        ProductPtr product = ProductModel::instance().getById(tile->id());
        // A product the model no longer has is still shown from the tile's own record.
        if (!product) product = tile->product();
        _detail = std::make_shared<ProductDetail>(product, 1);
        addChild(_detail);
        // The back button stays in reach over the detail.
        setChildIndex(btnBack().get(), numChildren() - 1);
        return;
    }
}

void CategoryProductsPage::onClose() {
    removeDetail();
    selectClicked();
}

void CategoryProductsPage::removeDetail() {
    // Both ways of closing come through here, so a call with no detail open must do nothing and
    // leave _retired alone.
    if (!_detail) return;
    // The detail may be the one raising "close": it is kept until the next one goes.
    _retired = std::move(_detail);
    // _detail is already null at this point, so tiles answer taps again and detail() reports none.
    removeChild(_retired);
}

void CategoryProductsPage::onUpdate(AppEvent& e) {
    // Tiles out of view are built from the model when they come back.
    const auto shownTiles = tiles();
    std::vector<ProductPtr> shown;
    for (const auto& tile : shownTiles) shown.push_back(tile->product());
    // The indices count within the shown tiles, not within the whole list. If the first built tile
    // stands at place 8, a result of 0 means that tile.
    for (std::size_t i : OrderMenuRoad::tilesToRefresh(shown, e.updatedId()))
        shownTiles[i]->update();
    // An open detail is refreshed on each product update, whichever product it was for.
    if (_detail) _detail->update();
}

void CategoryProductsPage::localize() {
    for (const auto& tile : tiles()) tile->update();
    if (_detail) _detail->update();
}

void CategoryProductsPage::onRemovedFromStage() {
    _scope.clear();
    cleanup();
}

}  // namespace views

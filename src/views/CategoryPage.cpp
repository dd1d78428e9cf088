/*
 * Builds a scrolling grid of category tiles in two scheduled steps, then answers taps and model
 * updates. build() fetches the category list and registers a row source, so tiles are made on
 * demand by makeTile() and can go away again. The highlight is therefore remembered as an index
 * (clicked_) and a flag (clickedLit_) rather than as a tile. A tap on a tile moves the highlight,
 * then either dispatches SHOW_SUBCATEGORIES or lays a products overlay over this page.
 */
#include "views/CategoryPage.h"

#include "core/event/AppEvent.h"
#include "core/event/CategoryEvent.h"
#include "data/models/CategoryModel.h"
#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"
#include "views/CategoryProductsPage.h"
#include "views/OrderMenuPage.h"
#include "views/OrderMenuRoad.h"
#include "views/components/CategoryItem.h"
#include "views/components/OrderMenuLayout.h"

namespace tw = platform::tween;

CategoryPage::CategoryPage(const QString& id, bool backAction)
    : givenId_(id.isEmpty() ? std::nullopt : std::optional<QString>(id)), backAction_(backAction) {
    setName(QStringLiteral("CategoryPage"));
    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
    CategoryModel::instance().on<AppEvent>(_scope, AppEvent::UPDATE_COMPLETE,
                                           [this](AppEvent& e) { onUpdate(e); });
    // build() has to run before buildScroller(), which uses the container and the category list
    // made there.
    OrderMenuPage::scheduleBuild(
        _scope, [this] { build(); }, [this] { buildScroller(); });
}

void CategoryPage::build() {
    const OrderMenuRoad::CategoryList list = OrderMenuRoad::categoryList(givenId_, backAction_);
    // onTap() later sends this id, not givenId_, when the back button is tapped.
    categoryId_ = list.categoryId;
    if (list.showLogo) {
        mcLogo()->setVisible(true);
    } else {
        OrderMenuPage::showHeader(*this, list.title);
    }
    categories_ = list.categories;
    mcContainer = std::make_shared<platform::Sprite>();
    setRows({categories_.size(), OrderMenuLayout::COLUMNS, OrderMenuLayout::CATEGORY_ROW_STEP},
            [this](std::size_t i) { return makeTile(i); });
}

std::shared_ptr<CategoryItem> CategoryPage::makeTile(std::size_t index) {
    // The model's current record: it may have changed while the row was away.
    CategoryPtr category = CategoryModel::instance().getById(categories_[index]->id());
    auto tile = std::make_shared<CategoryItem>(category ? category : categories_[index]);
    const QPointF at = OrderMenuLayout::tilePosition(index, OrderMenuLayout::CATEGORY_ROW_STEP);
    tile->moveTo(at.x(), at.y());
    // A newly made tile starts unlit, so the highlight is put back here. Between a tap and its
    // delayed lighting clickedLit_ is false, and a tile made in that time stays dark until
    // makeClicked()'s call runs.
    if (clicked_ == index && clickedLit_) {
        tile->setSelected(true);
        tile->changeColor();
    }
    return tile;
}

std::vector<std::shared_ptr<CategoryItem>> CategoryPage::tiles() const {
    std::vector<std::shared_ptr<CategoryItem>> out;
    for (const auto& [index, tile] : rows().built())
        out.push_back(std::static_pointer_cast<CategoryItem>(tile));
    return out;
}

std::shared_ptr<CategoryItem> CategoryPage::clickedTile() const {
    return clicked_ ? std::static_pointer_cast<CategoryItem>(rows().tileAt(*clicked_)) : nullptr;
}

// Does nothing for a tile that is not built now; makeTile() restores its highlight from clicked_
// and clickedLit_. setSelected() only stores the state, so changeColor() must follow it.
void CategoryPage::light(std::size_t index, bool on) {
    if (auto tile = std::static_pointer_cast<CategoryItem>(rows().tileAt(index))) {
        tile->setSelected(on);
        tile->changeColor();
    }
}

void CategoryPage::buildScroller() {
    mcContainer->setX(0);
    setSnapPoints(OrderMenuLayout::snapPoints(categories_.size(),
                                              OrderMenuLayout::CATEGORY_ROW_STEP, LIST_TOP));
    if (!categories_.empty()) {
        // The first tile is lit at once, without the delay of makeClicked(). The index and flag
        // are set as well, so tile 0 comes up lit even if it is made later. An empty list leaves
        // clicked_ without a value.
        clicked_ = 0;
        clickedLit_ = true;
        light(0, true);
    }
    initScroller(0, LIST_TOP);
}

void CategoryPage::onTap(platform::Event& e) {
    e.stopPropagation();
    if (!tapAllowed()) return;
    if (OrderMenuPage::within(e.target(), btnBack().get())) {
        // Without a category id the back tap is swallowed and nothing is dispatched.
        if (categoryId_)
            dispatchEvent(CategoryEvent(CategoryEvent::SHOW_SUBCATEGORIES, *categoryId_, true));
        return;
    }
    // Only tiles built now can be hit. The index is the place in categories_, not the place among
    // the built tiles.
    for (const auto& [index, shown] : rows().built()) {
        if (!OrderMenuPage::within(e.target(), shown.get())) continue;
        auto tile = std::static_pointer_cast<CategoryItem>(shown);
        makeClicked(index);
        if (tile->category()->hasSubCategory)
            dispatchEvent(CategoryEvent(CategoryEvent::SHOW_SUBCATEGORIES, tile->id(), false));
        else
            openProducts(tile->id());
        return;
    }
}

void CategoryPage::makeClicked(std::size_t index) {
    // With tile 0 lit and tile 4 tapped, 0 dims now, clicked_ becomes 4, and 4 lights three frames
    // later. If tile 5 is tapped in between, the pending call reads clicked_ when it runs and so
    // lights 5, not 4.
    if (clicked_) light(*clicked_, false);
    clicked_ = index;
    clickedLit_ = false;
    tw::delayedCallFrames(_scope, 3, [this] {
        if (!clicked_) return;
        clickedLit_ = true;
        light(*clicked_, true);
    });
}

void CategoryPage::openProducts(const QString& categoryId) {
    // At most one overlay is attached at a time: an earlier one is taken off before products_ is
    // replaced.
    if (products_) removeChild(products_);
    products_ = std::make_shared<CategoryProductsPage>(categoryId);
    products_->setCallback([this](CategoryProductsPage& overlay) {
        // Leaving the overlay moves the highlight back to the first tile, whichever one was
        // tapped.
        if (!categories_.empty()) makeClicked(0);
        // Held until the callback has returned: the overlay is running it.
        auto held = products_;
        removeChild(&overlay);
        products_.reset();
    });
    addChild(products_);
}

void CategoryPage::onUpdate(AppEvent& e) {
    // A change to a parent category refreshes its subcategory tiles too. Tiles out of view need
    // nothing here, since makeTile() reads the model's current record.
    for (const auto& tile : tiles())
        if (tile->id() == e.updatedId() || tile->parentId() == e.updatedId()) tile->update();
}

void CategoryPage::localize() {
    for (const auto& tile : tiles()) tile->update();
}

void CategoryPage::onRemovedFromStage() {
    // The listeners, the scheduled build and the delayed lighting are all registered on this scope
    // and capture the page, so they are dropped before cleanup().
    _scope.clear();
    cleanup();
}

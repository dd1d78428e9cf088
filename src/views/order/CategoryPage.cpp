/*
 * Shows a grid of category tiles and turns taps into navigation. The constructor only registers
 * listeners and schedules work: build() picks the list and header through OrderMenuRoad, then
 * buildScroller() lights the first tile and starts scrolling. Tiles exist only while their row is
 * built, so the light is remembered in _clicked and _clickedLit and put back by makeTile(). A
 * tapped category with subcategories is announced by an event, while one without gets a products
 * overlay as a child of this page. Listeners and delayed calls hang on _scope, which ends when the
 * page leaves the stage.
 */
#include "views/order/CategoryPage.h"

#include "core/event/AppEvent.h"
#include "core/event/CategoryEvent.h"
#include "data/models/CategoryModel.h"
#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"
#include "views/components/order/CategoryItem.h"
#include "views/components/order/OrderMenuLayout.h"
#include "views/order/CategoryProductsPage.h"
#include "views/order/OrderMenuPage.h"
#include "views/order/OrderMenuRoad.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace views {

namespace tw = platform::tween;

CategoryPage::CategoryPage(const QString& id, bool backAction)
    : _givenId(id.isEmpty() ? std::nullopt : std::optional<QString>(id)), _backAction(backAction) {
    setName(u"CategoryPage"_s);
    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
    CategoryModel::instance().on<AppEvent>(_scope, AppEvent::UPDATE_COMPLETE,
                                           [this](AppEvent& e) { onUpdate(e); });
    // The order matters: buildScroller() uses the container, the rows and _categories that build()
    // sets up.
    OrderMenuPage::scheduleBuild(
        _scope, [this] { build(); }, [this] { buildScroller(); });
}

void CategoryPage::build() {
    const OrderMenuRoad::CategoryList list = OrderMenuRoad::categoryList(_givenId, _backAction);
    // This can differ from _givenId: after a back move from a child it is the parent's id, and at
    // the top level it is empty. The back button works from this one.
    _categoryId = list.categoryId;
    if (list.showLogo) {
        mcLogo()->setVisible(true);
    } else {
        OrderMenuPage::showHeader(_scope, *this, list.title);
    }
    _categories = list.categories;
    mcContainer = std::make_shared<platform::Sprite>();
    setRows({_categories.size(), OrderMenuLayout::COLUMNS, OrderMenuLayout::CATEGORY_ROW_STEP},
            [this](std::size_t i) { return makeTile(i); });
}

std::shared_ptr<CategoryItem> CategoryPage::makeTile(std::size_t index) {
    // The model's current record: it may have changed while the row was away.
    CategoryPtr category = CategoryModel::instance().getById(_categories[index]->id());
    // If the model has dropped the id, the record kept since build() stands in, so the tile still
    // gets a category.
    auto tile = std::make_shared<CategoryItem>(category ? category : _categories[index]);
    const QPointF at = OrderMenuLayout::tilePosition(index, OrderMenuLayout::CATEGORY_ROW_STEP);
    tile->moveTo(at.x(), at.y());
    // An empty _clicked equals no index, so place 0 is not lit by accident. In the frames between
    // a tap and its light _clickedLit is false, and a row built then stays unlit.
    if (_clicked == index && _clickedLit) {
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
    // Null when nothing is clicked and also when the clicked place has no built tile, so callers
    // must test it.
    return _clicked ? std::static_pointer_cast<CategoryItem>(rows().tileAt(*_clicked)) : nullptr;
}

// Touches only a tile that is built now; one out of view takes its colour from makeTile() when its
// row returns.
void CategoryPage::light(std::size_t index, bool on) {
    if (auto tile = std::static_pointer_cast<CategoryItem>(rows().tileAt(index))) {
        tile->setSelected(on);
        tile->changeColor();
    }
}

void CategoryPage::buildScroller() {
    mcContainer->setX(0);
    setSnapPoints(OrderMenuLayout::snapPoints(_categories.size(),
                                              OrderMenuLayout::CATEGORY_ROW_STEP, LIST_TOP));
    // The first tile is lit directly, without the delay of makeClicked(). An empty list leaves
    // _clicked unset.
    if (!_categories.empty()) {
        _clicked = 0;
        _clickedLit = true;
        light(0, true);
    }
    initScroller(0, LIST_TOP);
}

void CategoryPage::onTap(platform::Event& e) {
    // Stopped before any check, so a tap that is ignored below goes no further up either.
    e.stopPropagation();
    // This guards the back button as well, unlike on the products page, where the back button is
    // tested first.
    if (!tapAllowed()) return;
    if (OrderMenuPage::within(e.target(), btnBack().get())) {
        // At the top level there is no category to go back from, so the tap ends here without an
        // event.
        if (_categoryId)
            dispatchEvent(CategoryEvent(CategoryEvent::SHOW_SUBCATEGORIES, *_categoryId, true));
        return;
    }
    for (const auto& [index, shown] : rows().built()) {
        if (!OrderMenuPage::within(e.target(), shown.get())) continue;
        auto tile = std::static_pointer_cast<CategoryItem>(shown);
        makeClicked(index);
        if (tile->category()->hasSubCategory)
            dispatchEvent(CategoryEvent(CategoryEvent::SHOW_SUBCATEGORIES, tile->id(), false));
        else
            openProducts(tile->id());
        // Leaving at the first match also means the built rows are not walked on after event
        // handlers have run.
        return;
    }
}

void CategoryPage::makeClicked(std::size_t index) {
    if (_clicked) light(*_clicked, false);
    _clicked = index;
    _clickedLit = false;
    // The call reads _clicked when it fires, not the index of its own tap. Taps on 2 and then 5
    // within three frames therefore leave 5 lit and 2 dark.
    tw::delayedCallFrames(_scope, 3, [this] {
        if (!_clicked) return;
        _clickedLit = true;
        light(*_clicked, true);
    });
}

void CategoryPage::openProducts(const QString& categoryId) {
    // An earlier overlay is taken off first, so one at most is attached.
    if (_products) removeChild(_products);
    _products = std::make_shared<CategoryProductsPage>(categoryId);
    _products->setCallback([this](CategoryProductsPage& overlay) {
        // Coming back from the products moves the light to the first tile, whichever was tapped
        // before.
        if (!_categories.empty()) makeClicked(0);
        // Held until the callback has returned: the overlay is running it.
        auto held = _products;
        removeChild(&overlay);
        _products.reset();
    });
    addChild(_products);
}

void CategoryPage::onUpdate(AppEvent& e) {
    // With updated id 7, the tile of category 7 and the tiles whose parent is 7 are redrawn. Tiles
    // out of view need nothing, as makeTile() reads the model again.
    for (const auto& tile : tiles())
        if (tile->id() == e.updatedId() || tile->parentId() == e.updatedId()) tile->update();
}

void CategoryPage::localize() {
    for (const auto& tile : tiles()) tile->update();
}

void CategoryPage::onRemovedFromStage() {
    // Cleared first, so a build or light still waiting for its frame does not run on a removed
    // page.
    _scope.clear();
    cleanup();
}

}  // namespace views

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
    listeners_ +=
        addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
    listeners_ += CategoryModel::instance().on<AppEvent>(AppEvent::UPDATE_COMPLETE,
                                                         [this](AppEvent& e) { onUpdate(e); });
    OrderMenuPage::scheduleBuild(
        this, [this] { build(); }, [this] { buildScroller(); });
}

CategoryPage::~CategoryPage() {
    if (platform::Context::hasCurrent()) tw::killDelayedCallsTo(this);
}

void CategoryPage::build() {
    const OrderMenuRoad::CategoryList list = OrderMenuRoad::categoryList(givenId_, backAction_);
    categoryId_ = list.categoryId;
    if (list.showLogo) {
        mcLogo()->setVisible(true);
    } else {
        OrderMenuPage::showHeader(*this, list.title);
    }
    mcContainer = std::make_shared<platform::Sprite>();
    for (std::size_t i = 0; i < list.categories.size(); ++i) {
        auto tile = std::make_shared<CategoryItem>(list.categories[i]);
        const QPointF at = OrderMenuLayout::tilePosition(i, OrderMenuLayout::CATEGORY_ROW_STEP);
        tile->moveTo(at.x(), at.y());
        tiles_.push_back(tile);
    }
}

void CategoryPage::buildScroller() {
    for (const auto& tile : tiles_) mcContainer->addChild(tile);
    mcContainer->setX(0);
    setSnapPoints(
        OrderMenuLayout::snapPoints(tiles_.size(), OrderMenuLayout::CATEGORY_ROW_STEP, LIST_TOP));
    if (!tiles_.empty()) {
        clicked_ = tiles_.front();
        clicked_->setSelected(true);
        clicked_->changeColor();
    }
    initScroller(0, LIST_TOP);
}

void CategoryPage::onTap(platform::Event& e) {
    e.stopPropagation();
    if (!tapAllowed()) return;
    if (OrderMenuPage::within(e.target(), btnBack().get())) {
        if (categoryId_)
            dispatchEvent(CategoryEvent(CategoryEvent::SHOW_SUBCATEGORIES, *categoryId_, true));
        return;
    }
    for (const auto& tile : tiles_) {
        if (!OrderMenuPage::within(e.target(), tile.get())) continue;
        makeClicked(tile);
        if (tile->category()->hasSubCategory)
            dispatchEvent(CategoryEvent(CategoryEvent::SHOW_SUBCATEGORIES, tile->id(), false));
        else
            openProducts(tile->id());
        return;
    }
}

void CategoryPage::makeClicked(const std::shared_ptr<CategoryItem>& tile) {
    if (clicked_) {
        clicked_->setSelected(false);
        clicked_->changeColor();
    }
    clicked_ = tile;
    tw::delayedCallFrames(
        3,
        [this] {
            if (!clicked_) return;
            clicked_->setSelected(true);
            clicked_->changeColor();
        },
        this);
}

void CategoryPage::openProducts(const QString& categoryId) {
    if (products_) removeChild(products_);
    products_ = std::make_shared<CategoryProductsPage>(categoryId);
    products_->setCallback([this](CategoryProductsPage& overlay) {
        if (!tiles_.empty()) makeClicked(tiles_.front());
        // Held until the callback has returned: the overlay is running it.
        auto held = products_;
        removeChild(&overlay);
        products_.reset();
    });
    addChild(products_);
}

void CategoryPage::onUpdate(AppEvent& e) {
    for (const auto& tile : tiles_)
        if (tile->id() == e.updatedId() || tile->parentId() == e.updatedId()) tile->update();
}

void CategoryPage::localize() {
    for (const auto& tile : tiles_) tile->update();
}

void CategoryPage::onRemovedFromStage() {
    tw::killDelayedCallsTo(this);
    listeners_.clear();
    cleanup();
}

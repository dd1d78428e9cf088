#pragma once

#include "data/models/vo/Product.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"

#include <QList>

#include <memory>
#include <vector>

// Pages through a product's running and coming promotions behind two arrows
// that wrap around.
class PromotionPager : public platform::library::SymbolClip {
public:
    static constexpr double WINDOW_X = 65;
    static constexpr double WINDOW_HEIGHT = 100;

    // Writes isActive and isFuture of each promotion.
    explicit PromotionPager(QList<ProductPromotion>& promotions);
    QString typeName() const override { return QStringLiteral("PromotionPager"); }

    int pageCount() const { return pageCount_; }
    int currentPage() const { return current_; }
    bool isScrolling() const { return scrolling_; }

protected:
    void onRemovedFromStage() override;

private:
    void onTap(platform::Event& e);
    void go(int direction);

    int pageCount_ = 0;
    int current_ = 0;
    bool scrolling_ = false;
    std::shared_ptr<platform::Sprite> window_;
    std::shared_ptr<platform::Sprite> strip_;
    std::shared_ptr<platform::Sprite> arrowLeft_;
    std::shared_ptr<platform::Sprite> arrowRight_;
    // The strip's move; removal stops it.
    platform::Scope _scroll;
    platform::Scope _scope;
};

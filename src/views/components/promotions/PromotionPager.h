#pragma once

#include "data/models/vo/Product.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"

#include <QList>

#include <memory>
#include <vector>

namespace views {

// Pages through a product's running and coming promotions behind two arrows
// that wrap around.
class PromotionPager : public platform::library::SymbolClip {
public:
    static constexpr double WINDOW_X = 65;
    static constexpr double WINDOW_HEIGHT = 100;

    // Writes isActive and isFuture of each promotion.
    explicit PromotionPager(QList<data::ProductPromotion>& promotions);
    QString typeName() const override { return QStringLiteral("PromotionPager"); }

    int pageCount() const { return _pageCount; }
    int currentPage() const { return _current; }
    bool isScrolling() const { return _scrolling; }

protected:
    void onRemovedFromStage() override;

private:
    void onTap(platform::Event& e);
    void go(int direction);

    int _pageCount = 0;
    int _current = 0;
    bool _scrolling = false;
    std::shared_ptr<platform::Sprite> _window;
    std::shared_ptr<platform::Sprite> _strip;
    std::shared_ptr<platform::Sprite> _arrowLeft;
    std::shared_ptr<platform::Sprite> _arrowRight;
    // The strip's move; removal stops it.
    platform::Scope _scroll;
    platform::Scope _scope;
};

}  // namespace views

/*
 * Lays the promotions worth showing side by side on a strip and slides that strip behind a window,
 * one page per arrow tap. The constructor settles the pages once; after that a tap leads through
 * onTap to go, which starts the move. The scrolling_ flag locks out further taps until the move
 * completes or the pager leaves the stage.
 */
#include "views/components/PromotionPager.h"

#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/tween/Tween.h"
#include "views/components/Promotion.h"
#include "views/components/PromotionPages.h"

namespace tw = platform::tween;

PromotionPager::PromotionPager(QList<ProductPromotion>& promotions)
    : SymbolClip(QStringLiteral("mcPromotionPager")) {
    setName(QStringLiteral("mcPromotionPager"));
    setPosition(390, 490);
    window_ = child<platform::Sprite>(QStringLiteral("mcWindow"));
    strip_ = platform::library::childOf<platform::Sprite>(
        *window_, QStringLiteral("mcPromotionPager"), QStringLiteral("mcStrip"));
    arrowLeft_ = child<platform::Sprite>(QStringLiteral("mcArrowLeft"));
    arrowRight_ = child<platform::Sprite>(QStringLiteral("mcArrowRight"));

    const auto shown =
        PromotionPages::evaluate(promotions, platform::Context::current().scheduler().wallNow());
    for (int index : shown) {
        // The running count serves as the page's slot, so promotions left out by evaluate leave no
        // gap: pages stand at 0, one width, two widths and so on.
        strip_->addChild(std::make_shared<Promotion>(PromotionPages::PAGE_WIDTH * pageCount_,
                                                     promotions[index]));
        ++pageCount_;
    }

    arrowLeft_->setVisible(pageCount_ >= 2);
    arrowRight_->setVisible(pageCount_ >= 2);
    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
}

// A stopped move does not reach its completion callback, so the flag is lowered by hand; otherwise
// the arrows would stay dead.
void PromotionPager::onRemovedFromStage() {
    _scroll.clear();
    scrolling_ = false;
}

void PromotionPager::onTap(platform::Event& e) {
    // Taps during a move are dropped, not queued.
    if (scrolling_ || pageCount_ < 2) return;
    if (e.target() == arrowLeft_.get())
        go(-1);
    else if (e.target() == arrowRight_.get())
        go(+1);
}

void PromotionPager::go(int direction) {
    // The page changes at once, so currentPage() already names the destination during the move.
    // Page 2 puts the strip at minus two page widths.
    current_ = PromotionPages::step(current_, pageCount_, direction);
    scrolling_ = true;
    tw::to(_scroll, *strip_, 1,
           tw::Vars({{"x", -PromotionPages::PAGE_WIDTH * current_}})
               .ease(tw::ease::quadOut)
               .onComplete([this] { scrolling_ = false; }));
}

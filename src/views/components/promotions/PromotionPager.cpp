/*
 * Lays one page per running or coming promotion side by side on a strip and moves that strip
 * behind a window. The constructor evaluates the promotions once against the scheduler's wall
 * clock, so pages do not come or go later. A tap on an arrow goes through onTap() to go(), and
 * _scrolling blocks further taps until the move completes.
 */
#include "views/components/promotions/PromotionPager.h"

#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/tween/Tween.h"
#include "views/components/promotions/Promotion.h"
#include "views/components/promotions/PromotionPages.h"

using namespace Qt::StringLiterals;
using namespace data;

namespace views {

namespace tw = platform::tween;

PromotionPager::PromotionPager(QList<ProductPromotion>& promotions)
    : SymbolClip(u"mcPromotionPager"_s) {
    setName(u"mcPromotionPager"_s);
    setPosition(390, 490);
    _window = child<platform::Sprite>(u"mcWindow"_s);
    _strip =
        platform::library::childOf<platform::Sprite>(*_window, u"mcPromotionPager"_s, u"mcStrip"_s);
    _arrowLeft = child<platform::Sprite>(u"mcArrowLeft"_s);
    _arrowRight = child<platform::Sprite>(u"mcArrowRight"_s);

    const auto shown =
        PromotionPages::evaluate(promotions, platform::Context::current().scheduler().wallNow());
    for (int index : shown) {
        // _pageCount is still the number of earlier pages here, so the third page stands at 370 *
        // 2 = 740.
        _strip->addChild(std::make_shared<Promotion>(PromotionPages::PAGE_WIDTH * _pageCount,
                                                     promotions[index]));
        ++_pageCount;
    }

    _arrowLeft->setVisible(_pageCount >= 2);
    _arrowRight->setVisible(_pageCount >= 2);
    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
}

void PromotionPager::onRemovedFromStage() {
    _scroll.clear();
    // A stopped move does not reach its onComplete, so the flag is cleared here; otherwise the
    // arrows would stay dead.
    _scrolling = false;
}

void PromotionPager::onTap(platform::Event& e) {
    // Taps during a move are dropped, not queued.
    if (_scrolling || _pageCount < 2) return;
    if (e.target() == _arrowLeft.get())
        go(-1);
    else if (e.target() == _arrowRight.get())
        go(+1);
}

void PromotionPager::go(int direction) {
    // _current changes at the start of the move, so currentPage() already names the target. From
    // the last of 3 pages, +1 gives page 0 and the strip runs all the way back to x 0.
    _current = PromotionPages::step(_current, _pageCount, direction);
    _scrolling = true;
    tw::to(_scroll, *_strip, 1,
           tw::Vars({{"x", -PromotionPages::PAGE_WIDTH * _current}})
               .ease(tw::ease::quadOut)
               .onComplete([this] { _scrolling = false; }));
}

}  // namespace views

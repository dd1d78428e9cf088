#include "views/components/PromotionPager.h"

#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/tween/Tween.h"
#include "views/components/Promotion.h"
#include "views/components/PromotionPages.h"

namespace tw = platform::tween;

namespace {

std::shared_ptr<platform::Sprite> arrow(const QString& name, bool left) {
    auto a = std::make_shared<platform::Sprite>();
    a->setName(name);
    auto& g = a->graphics();
    // A 60 px touch target with a chevron in its middle.
    g.beginFill(0x000000, 0.01);
    g.drawRect(0, 0, 60, PromotionPager::WINDOW_HEIGHT);
    g.endFill();
    g.lineStyle(5, 0xFFFFFF);
    const double tip = left ? 20 : 40, back = left ? 38 : 22;
    g.moveTo(back, 32);
    g.lineTo(tip, 50);
    g.lineTo(back, 68);
    a->setMouseChildren(false);
    return a;
}

}  // namespace

PromotionPager::PromotionPager(QList<ProductPromotion>& promotions) {
    setName(QStringLiteral("mcPromotionPager"));
    setPosition(390, 490);
    window_ = std::make_shared<platform::Sprite>();
    window_->setX(WINDOW_X);
    window_->setScrollRect(QRectF(0, 0, PromotionPages::PAGE_WIDTH, WINDOW_HEIGHT));
    addChild(window_);
    strip_ = std::make_shared<platform::Sprite>();
    window_->addChild(strip_);

    const auto shown =
        PromotionPages::evaluate(promotions, platform::Context::current().scheduler().wallNow());
    for (int index : shown) {
        strip_->addChild(std::make_shared<Promotion>(PromotionPages::PAGE_WIDTH * pageCount_,
                                                     promotions[index]));
        ++pageCount_;
    }

    arrowLeft_ = arrow(QStringLiteral("mcArrowLeft"), true);
    arrowRight_ = arrow(QStringLiteral("mcArrowRight"), false);
    arrowRight_->setX(WINDOW_X + PromotionPages::PAGE_WIDTH + 5);
    addChild(arrowLeft_);
    addChild(arrowRight_);
    arrowLeft_->setVisible(pageCount_ >= 2);
    arrowRight_->setVisible(pageCount_ >= 2);
    listeners_ +=
        addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
}

PromotionPager::~PromotionPager() {
    if (platform::Context::hasCurrent()) tw::killTweensOf(strip_.get());
}

void PromotionPager::onRemovedFromStage() {
    tw::killTweensOf(strip_.get());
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
    current_ = PromotionPages::step(current_, pageCount_, direction);
    scrolling_ = true;
    tw::to(*strip_, 1,
           tw::Vars({{"x", -PromotionPages::PAGE_WIDTH * current_}})
               .ease(tw::ease::quadOut)
               .onComplete([this] { scrolling_ = false; }));
}

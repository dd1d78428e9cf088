#include "views/components/ProductConfirm.h"

#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"
#include "views/components/OrderArt.h"

namespace tw = platform::tween;

ProductConfirm::ProductConfirm(std::function<void()> done) : done_(std::move(done)) {
    setName(QStringLiteral("mcProductConfirm"));
    setPosition(390, 391);
    // The box takes every tap over it, so nothing under it is ordered twice.
    graphics().beginFill(0x1E1E1E, 0.96);
    graphics().drawRoundRect(0, 0, WIDTH, HEIGHT, OrderArt::CORNER * 2);
    graphics().endFill();
    setMouseChildren(false);

    logoGray_ = std::make_shared<platform::Sprite>();
    logoGray_->setName(QStringLiteral("mcLogoGray"));
    logoGray_->graphics().beginFill(0x404040);
    logoGray_->graphics().drawCircle(0, 0, 54);
    logoGray_->graphics().endFill();
    logoGray_->setPosition(WIDTH / 2, 90);
    addChild(logoGray_);

    spinner_ = std::make_shared<platform::Sprite>();
    spinner_->setName(QStringLiteral("mcLoadingAni"));
    auto& s = spinner_->graphics();
    s.lineStyle(6, ConfigManager::ACCENT_COLOR);
    s.moveTo(0, -40);
    s.cubicCurveTo(22, -40, 40, -22, 40, 0);
    s.lineStyle(6, 0x666666);
    s.moveTo(40, 0);
    s.cubicCurveTo(40, 22, 22, 40, 0, 40);
    s.cubicCurveTo(-22, 40, -40, 22, -40, 0);
    s.cubicCurveTo(-40, -22, -22, -40, 0, -40);
    spinner_->setPosition(WIDTH / 2, 90);
    addChild(spinner_);

    circle_ = std::make_shared<platform::Sprite>();
    circle_->setName(QStringLiteral("mcCircle"));
    auto& c = circle_->graphics();
    c.beginFill(ConfigManager::ACCENT_COLOR);
    c.drawCircle(0, 0, 40);
    c.endFill();
    c.lineStyle(8, 0x1E1E1E);
    c.moveTo(-18, 0);
    c.lineTo(-5, 14);
    c.lineTo(20, -14);
    circle_->setPosition(WIDTH / 2, 90);
    circle_->setVisible(false);
    addChild(circle_);

    tfInfo_ = OrderArt::text(QStringLiteral("tfInfo"), FontManager::META_BOLD,
                             FontManager::FONT_BUTTON_ACTION, 20, 160, WIDTH - 40, 34,
                             platform::TextFormatAlign::Center);
    tfInfo_->setText(L::i18n(Index::LABEL_PLACE_ORDER));
    addChild(tfInfo_);
}

ProductConfirm::~ProductConfirm() {
    stop();
}

void ProductConfirm::onAddedToStage() {
    if (started_) return;
    started_ = true;
    tw::to(*spinner_, 0.75,
           tw::Vars({{"rotation", 160}}).ease(tw::ease::linear).onComplete([this] { showDone(); }));
}

void ProductConfirm::onRemovedFromStage() {
    stop();
}

void ProductConfirm::showDone() {
    spinner_->setVisible(false);
    circle_->setVisible(true);
    tfInfo_->setText(L::i18n(Index::LABEL_PLACED_ORDER));
    tfInfo_->setTint(ConfigManager::ACCENT_COLOR);
    tw::to(*logoGray_, 0.2, tw::Vars({{"alpha", 0}}).ease(tw::ease::quadOut).onComplete([this] {
        logoGray_->setVisible(false);
    }));
    tw::delayedCall(
        1.5,
        [this] {
            auto done = std::move(done_);
            done_ = nullptr;
            if (done) done();
        },
        this);
}

void ProductConfirm::stop() {
    if (!platform::Context::hasCurrent()) return;
    tw::killTweensOf(spinner_.get());
    tw::killTweensOf(logoGray_.get());
    tw::killDelayedCallsTo(this);
}

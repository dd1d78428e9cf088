#include "views/components/MenuButton.h"

#include "core/ConfigManager.h"
#include "platform/tween/Tween.h"

using namespace platform;

MenuButton::MenuButton() : _timer(RIPPLE_INTERVAL) {
    setName(QStringLiteral("mcMenuOpen"));
    mcRipple_ = std::make_shared<Sprite>();
    mcRipple_->setName(QStringLiteral("mcRipple"));
    mcRipple_->graphics().lineStyle(4, ConfigManager::ACCENT_COLOR, 1);
    mcRipple_->graphics().drawCircle(0, 0, 44);
    mcRipple_->graphics().lineStyle();
    mcRipple_->setAlpha(0);
    addChild(mcRipple_);
    auto& g = graphics();
    g.beginFill(0x000000, 0.6);
    g.drawCircle(0, 0, 44);
    g.endFill();
    g.lineStyle(3, ConfigManager::ACCENT_COLOR, 1);
    g.drawCircle(0, 0, 44);
    g.lineStyle(5, 0xFFFFFF, 1, Qt::RoundCap);
    for (int i = -1; i <= 1; ++i) {
        g.moveTo(-18, i * 12);
        g.lineTo(18, i * 12);
    }
    g.lineStyle();
    setMouseChildren(false);
    setButtonMode(true);
    tick_ = _timer.addEventListener(Timer::TIMER, [this](Event&) { playRipple(); });
}

MenuButton::~MenuButton() {
    tick_.remove();
    tween::killTweensOf(mcRipple_.get());
}

void MenuButton::startRipple() {
    if (!_timer.running()) _timer.start();
}

void MenuButton::stopRipple() {
    tween::killTweensOf(mcRipple_.get());
    mcRipple_->setScale(1);
    mcRipple_->setAlpha(0);
    _timer.reset();
}

void MenuButton::playRipple() {
    ++ripplesPlayed_;
    mcRipple_->setScale(1);
    mcRipple_->setAlpha(0.9);
    tween::to(*mcRipple_, 1.6,
              tween::Vars({{"scale", 2.2}, {"alpha", 0}}).ease(tween::ease::quadOut));
}

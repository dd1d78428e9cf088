#include "views/components/ProductConfirm.h"

#include "core/ConfigManager.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"

namespace tw = platform::tween;

ProductConfirm::ProductConfirm(std::function<void()> done)
    : SymbolClip(QStringLiteral("mcProductConfirm")), done_(std::move(done)) {
    setName(QStringLiteral("mcProductConfirm"));
    setPosition(390, 391);
    // The box takes every tap over it, so nothing under it is ordered twice.
    setMouseChildren(false);
    logoGray_ = child<platform::Sprite>(QStringLiteral("mcLogoGray"));
    spinner_ = child<platform::Sprite>(QStringLiteral("mcLoadingAni"));
    circle_ = child<platform::Sprite>(QStringLiteral("mcCircle"));
    tfInfo_ = child<platform::TextField>(QStringLiteral("tfInfo"));
    tfInfo_->setText(L::i18n(Index::LABEL_PLACE_ORDER));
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

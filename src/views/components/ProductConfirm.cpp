/*
 * Shows that an order is being placed and then that it has been placed, timed by the confirmation
 * turn. The turn starts when the panel first joins the stage, and the callback given at
 * construction runs at its end.
 */
#include "views/components/ProductConfirm.h"

#include "core/ConfigManager.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"

ProductConfirm::ProductConfirm(std::function<void()> done)
    : SymbolClip(QStringLiteral("mcProductConfirm")),
      done_(std::move(done)),
      turn_(*this, QStringLiteral("mcProductConfirm")) {
    setName(QStringLiteral("mcProductConfirm"));
    setPosition(390, 391);
    // The box takes every tap over it, so nothing under it is ordered twice.
    setMouseChildren(false);
    tfInfo_ = child<platform::TextField>(QStringLiteral("tfInfo"));
    tfInfo_->setText(L::i18n(Index::LABEL_PLACE_ORDER));
}

void ProductConfirm::onAddedToStage() {
    // Joining the stage again does not replay the turn.
    if (started_) return;
    started_ = true;
    turn_.start(
        _scope, [this] { showDone(); },
        [this] {
            auto done = std::move(done_);
            done_ = nullptr;
            if (done) done();
        });
}

void ProductConfirm::onRemovedFromStage() {
    // This scope was handed to the turn, so leaving the stage early ends what is tied to it.
    _scope.clear();
}

void ProductConfirm::showDone() {
    tfInfo_->setText(L::i18n(Index::LABEL_PLACED_ORDER));
    tfInfo_->setTint(ConfigManager::ACCENT_COLOR);
}

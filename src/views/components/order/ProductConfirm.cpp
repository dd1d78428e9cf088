/*
 * Shows an order box whose text changes part-way through a timed turn, then calls back once. The
 * turn starts when the box first reaches the stage; leaving the stage clears the scope it was
 * given.
 */
#include "views/components/order/ProductConfirm.h"

#include "core/ConfigManager.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

ProductConfirm::ProductConfirm(std::function<void()> done)
    : SymbolClip(u"mcProductConfirm"_s),
      _done(std::move(done)),
      _turn(*this, u"mcProductConfirm"_s) {
    setName(u"mcProductConfirm"_s);
    setPosition(390, 391);
    // The box takes every tap over it, so nothing under it is ordered twice.
    setMouseChildren(false);
    _tfInfo = child<platform::TextField>(u"tfInfo"_s);
    _tfInfo->setText(L::i18n(Index::LABEL_PLACE_ORDER));
}

void ProductConfirm::onAddedToStage() {
    // Being added a second time does not restart the turn.
    if (_started) return;
    _started = true;
    _turn.start(
        _scope, [this] { showDone(); },
        [this] {
            // Moved out first: the callback may lead to this box being dropped, and the function
            // has to outlive its own run.
            auto done = std::move(_done);
            _done = nullptr;
            if (done) done();
        });
}

void ProductConfirm::onRemovedFromStage() {
    _scope.clear();
}

void ProductConfirm::showDone() {
    _tfInfo->setText(L::i18n(Index::LABEL_PLACED_ORDER));
    _tfInfo->setTint(ConfigManager::ACCENT_COLOR);
}

}  // namespace views

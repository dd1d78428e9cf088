/*
 * Gives the panels their shared life cycle: built transparent, faded in when added to the stage,
 * and cut off from their listeners when removed. The derived classes put their own listeners in
 * the same _scope, so one clear() ends them together. The constructor registers them, so a removed
 * panel does not react again if it is put back.
 */
#include "games/components/GamePanel.h"

#include "core/event/AppEvent.h"
#include "core/i18n/L.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace games {

namespace tw = platform::tween;

GamePanel::GamePanel(const QString& symbol, Close callback)
    : SymbolClip(symbol), _callback(std::move(callback)) {
    setAlpha(0);
    L::instance().addEventListener(_scope, AppEvent::LANGUAGE_CHANGED,
                                   [this](Event&) { localize(); });
}

void GamePanel::callClose() {
    if (_callback) _callback(*this);
}

void GamePanel::setButtonLabel(const QString& name, const QString& text) {
    library::childOf<TextField>(*child<Sprite>(name), symbolName(), u"tfLabel"_s)
        ->setText(text.toUpper());
}

std::shared_ptr<Sprite> GamePanel::button(const QString& name, std::function<void()> onTap) {
    auto b = child<Sprite>(name);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    b->addEventListener(_scope, MouseEvent::CLICK, [fn = std::move(onTap)](Event&) { fn(); });
    return b;
}

void GamePanel::onAddedToStage() {
    tw::to(_scope, *this, FADE_SECONDS, tw::Vars({{"alpha", 1}}).ease(tw::ease::quadOut));
}

void GamePanel::onRemovedFromStage() {
    // Cleared before cleanup(), so nothing cleanup() sets off can come back to the panel through
    // these listeners.
    _scope.clear();
    cleanup();
}

}  // namespace games

#include "games/components/GamePanel.h"

#include "core/event/AppEvent.h"
#include "core/i18n/L.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

using namespace Qt::StringLiterals;
using namespace platform;
namespace tw = platform::tween;

GamePanel::GamePanel(const QString& symbol, Close callback)
    : SymbolClip(symbol), _callback(std::move(callback)) {
    setAlpha(0);
    _listeners +=
        L::instance().addEventListener(AppEvent::LANGUAGE_CHANGED, [this](Event&) { localize(); });
}

GamePanel::~GamePanel() {
    if (Context::hasCurrent()) tw::killTweensOf(this);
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
    _listeners += b->addEventListener(MouseEvent::CLICK, [fn = std::move(onTap)](Event&) { fn(); });
    return b;
}

void GamePanel::onAddedToStage() {
    tw::to(*this, FADE_SECONDS, tw::Vars({{"alpha", 1}}).ease(tw::ease::quadOut));
}

void GamePanel::onRemovedFromStage() {
    tw::killTweensOf(this);
    _listeners.clear();
    cleanup();
}

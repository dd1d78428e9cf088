/*
 * Builds one language arm and changes its look: the two children are fetched first, since setting
 * the language and fading both use them.
 */
#include "views/components/wheel/LanguageButton.h"

#include "core/enum/LanguageEnum.h"
#include "platform/tween/Tween.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace views {

LanguageButton::LanguageButton(const LanguageEnum& language) : SymbolClip(SYMBOL) {
    _background = child<Shape>(u"mcBackground"_s);
    _caption = child<TextField>(u"tfLanguage"_s);
    setMouseChildren(false);
    stop();
    setLanguage(language);
    hide();
    addEventListener(_scope, DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) { hide(); });
}

LanguageButton::~LanguageButton() = default;

void LanguageButton::hide() {
    setRotation(-100);
    setAlpha(0);
}

void LanguageButton::setLanguage(const LanguageEnum& language) {
    // Only the address is kept, so the language object must outlive the button.
    _language = &language;
    _caption->setText(language.name.toUpper());
    // The height is read after the text is set; a caption 40 high stands at y -20, centred on the
    // arm's axis.
    _caption->setY(-_caption->height() / 2);
}

void LanguageButton::select() {
    _selected = true;
    // Drops an unselect fade still running, which would work against this one.
    tween::killTweensOf(tween::Target(*_background));
    tween::to(_scope, *_background, 0.3, tween::Vars({{"alpha", 0.1}}));
}

void LanguageButton::unselect() {
    _selected = false;
    tween::killTweensOf(tween::Target(*_background));
    tween::to(_scope, *_background, 0.1, tween::Vars({{"alpha", 0}}));
}

}  // namespace views

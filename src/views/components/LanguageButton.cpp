/*
 * Shows a language's name in capitals on a button that starts turned away and transparent, and
 * returns to that state on leaving the stage. select() and unselect() fade the background in and
 * out.
 */
#include "views/components/LanguageButton.h"

#include "core/enum/LanguageEnum.h"
#include "platform/tween/Tween.h"

using namespace platform;

LanguageButton::LanguageButton(const LanguageEnum& language) : SymbolClip(SYMBOL) {
    background_ = child<Shape>(QStringLiteral("mcBackground"));
    caption_ = child<TextField>(QStringLiteral("tfLanguage"));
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
    // Only the address is kept, so the language object must outlive its use here.
    language_ = &language;
    caption_->setText(language.name.toUpper());
    // Centres the caption on the origin: a height of 30 gives y -15.
    caption_->setY(-caption_->height() / 2);
}

void LanguageButton::select() {
    selected_ = true;
    // Ends an opposite fade still running on the same alpha.
    tween::killTweensOf(tween::Target(*background_));
    tween::to(_scope, *background_, 0.3, tween::Vars({{"alpha", 0.1}}));
}

void LanguageButton::unselect() {
    selected_ = false;
    tween::killTweensOf(tween::Target(*background_));
    tween::to(_scope, *background_, 0.1, tween::Vars({{"alpha", 0}}));
}

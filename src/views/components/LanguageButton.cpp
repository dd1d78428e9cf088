#include "views/components/LanguageButton.h"

#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "core/enum/LanguageEnum.h"
#include "platform/tween/Tween.h"
#include "views/components/WheelArt.h"

using namespace platform;

namespace {
constexpr double HALF = WheelArt::LANGUAGE_SPREAD / 2;
constexpr double CAPTION_X = -300;
}  // namespace

LanguageButton::LanguageButton(const LanguageEnum& language) {
    setName(SYMBOL);
    graphics().beginFill(WheelArt::PANEL_INNER, 0.97);
    graphics().drawPath(
        WheelArt::sector(WheelArt::LANGUAGE_INNER, WheelArt::LANGUAGE_OUTER, HALF, -HALF));
    graphics().endFill();
    graphics().beginFill(WheelArt::LINE);
    graphics().drawPath(WheelArt::ray(WheelArt::LANGUAGE_INNER, WheelArt::LANGUAGE_OUTER, -HALF));
    graphics().endFill();

    background_ = WheelArt::filled(
        QStringLiteral("mcBackground"),
        WheelArt::sector(WheelArt::LANGUAGE_INNER, WheelArt::LANGUAGE_OUTER, HALF, -HALF),
        ConfigManager::ACCENT_COLOR);
    background_->setAlpha(0);
    addChild(background_);
    caption_ = WheelArt::caption(QStringLiteral("tfLanguage"), FontManager::META_BOLD,
                                 FontManager::FONT_BODY);
    caption_->setX(CAPTION_X);
    addChild(caption_);

    setMouseChildren(false);
    stop();
    setLanguage(language);
    hide();
    listeners_ += addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) { hide(); });
}

LanguageButton::~LanguageButton() = default;

void LanguageButton::hide() {
    setRotation(-100);
    setAlpha(0);
}

void LanguageButton::setLanguage(const LanguageEnum& language) {
    language_ = &language;
    caption_->setText(language.name.toUpper());
    caption_->setY(-caption_->height() / 2);
}

void LanguageButton::select() {
    selected_ = true;
    tween::killTweensOf(tween::Target(*background_));
    tween::to(*background_, 0.3, tween::Vars({{"alpha", 0.1}}));
    // The faint background alone is hard to see at arm's length.
    caption_->setTextColor(ConfigManager::ACCENT_COLOR);
}

void LanguageButton::unselect() {
    selected_ = false;
    tween::killTweensOf(tween::Target(*background_));
    tween::to(*background_, 0.1, tween::Vars({{"alpha", 0}}));
    caption_->setTextColor(0xFFFFFF);
}

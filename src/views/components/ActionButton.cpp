#include "views/components/ActionButton.h"

#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "core/enum/ActionEnum.h"
#include "core/i18n/L.h"
#include "views/components/WheelArt.h"

using namespace platform;

namespace {
constexpr double HALF = WheelArt::ARM_SPREAD / 2;
}

ActionButton::ActionButton(unsigned actionId, const QString& labelId)
    : actionId_(actionId), labelId_(labelId) {
    setName(QStringLiteral("action_%1").arg(actionId));
    // The arm's own sector: the dark panel of the fan and where it takes taps.
    graphics().beginFill(WheelArt::PANEL, 0.96);
    graphics().drawPath(WheelArt::sector(WheelArt::ARM_INNER, WheelArt::ARM_OUTER, HALF, -HALF));
    graphics().endFill();
    graphics().beginFill(WheelArt::LINE);
    graphics().drawPath(WheelArt::ray(WheelArt::ARM_INNER, WheelArt::ARM_OUTER, HALF));
    graphics().endFill();

    background_ =
        WheelArt::filled(QStringLiteral("mcBackground"),
                         WheelArt::sector(WheelArt::ARM_INNER, WheelArt::ARM_OUTER, HALF, -HALF),
                         ConfigManager::ACCENT_COLOR);
    background_->setAlpha(0);
    addChild(background_);

    const bool order = actionId == ActionEnum::ORDER.id;
    const bool account = actionId == ActionEnum::MY_KORVELS.id;
    const std::uint32_t colour = order     ? ConfigManager::ACCENT_COLOR
                                 : account ? ConfigManager::ACCENT_COLOR2
                                           : 0xFFFFFF;
    caption_ =
        WheelArt::caption(QStringLiteral("tfAction"),
                          order || account ? FontManager::META_BOLD : FontManager::META_REGULAR,
                          FontManager::FONT_BUTTON_ACTION, colour);
    caption_->setX(-ICON_DISTANCE);
    addChild(caption_);
    if (order || account) {
        icon_ = order ? WheelArt::shopIcon() : WheelArt::accountIcon();
        icon_->setTint(colour);
        // The icon's centre 645 px out; the caption moves in to make room.
        icon_->setPosition(-ICON_DISTANCE + 15, 0);
        addChild(icon_);
        caption_->setX(-ICON_DISTANCE + ICON_ROOM);
    }

    border_ = WheelArt::filled(QStringLiteral("mcBorder"),
                               WheelArt::ray(WheelArt::ARM_INNER, WheelArt::ARM_OUTER, -HALF),
                               WheelArt::LINE);
    border_->setVisible(false);
    addChild(border_);

    setMouseChildren(false);
    stop();
    listeners_ += addEventListener(DisplayEvent::ADDED_TO_STAGE, [this](Event&) {
        setRotation(-100);
        setAlpha(0);
    });
}

ActionButton::~ActionButton() = default;

void ActionButton::isLast(bool last) {
    border_->setVisible(last);
}

void ActionButton::select() {
    selected_ = true;
    background_->setAlpha(0.2);
}

void ActionButton::unselect() {
    selected_ = false;
    background_->setAlpha(0);
}

void ActionButton::localize() {
    caption_->setText(L::i18n(labelId_).toUpper());
    caption_->setY(-caption_->height() / 2);
}

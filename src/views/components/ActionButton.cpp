/*
 * Sets up one entry of an action menu from a library symbol: caption, background, border and, for
 * two actions, a coloured icon. The constructor leaves the caption's text alone; localize() fills
 * it and must run again when the language changes. Selection shows only in the background's
 * opacity.
 */
#include "views/components/ActionButton.h"

#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "core/enum/ActionEnum.h"
#include "core/i18n/L.h"

using namespace platform;

ActionButton::ActionButton(unsigned actionId, const QString& labelId)
    : SymbolClip(SYMBOL), actionId_(actionId), labelId_(labelId) {
    setName(QStringLiteral("action_%1").arg(actionId));
    background_ = child<Shape>(QStringLiteral("mcBackground"));
    caption_ = child<TextField>(QStringLiteral("tfAction"));
    border_ = child<Shape>(QStringLiteral("mcBorder"));

    const bool order = actionId == ActionEnum::ORDER.id;
    const bool account = actionId == ActionEnum::MY_KORVELS.id;
    if (order || account) {
        const std::uint32_t colour =
            order ? ConfigManager::ACCENT_COLOR : ConfigManager::ACCENT_COLOR2;
        // The default format is copied, changed and set back, so that properties other than font
        // and colour stay as drawn.
        TextFormat format = caption_->defaultTextFormat();
        format.font = FontManager::META_BOLD;
        format.color = colour;
        caption_->setDefaultTextFormat(format);
        icon_ = library::Library::instance().create(order ? QStringLiteral("mcIconShop")
                                                          : QStringLiteral("mcIconAccount"));
        icon_->setTint(colour);
        // The icon's centre 645 px out; the caption moves in to make room.
        icon_->setPosition(-ICON_DISTANCE, 0);
        // Taking the caption's index puts the icon directly beneath the caption in drawing order.
        addChildAt(icon_, getChildIndex(caption_.get()));
        caption_->setX(-ICON_DISTANCE + ICON_ROOM);
    }

    // Taps on the caption or icon count as taps on the button itself.
    setMouseChildren(false);
    stop();
    // Each time the button joins the stage it starts turned by -100 degrees and fully transparent;
    // whoever shows it has to bring both back.
    addEventListener(_scope, DisplayEvent::ADDED_TO_STAGE, [this](Event&) {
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
    // The text is set first because the height depends on it. A caption 40 high gets y = -20,
    // which centres it on the button's origin.
    caption_->setY(-caption_->height() / 2);
}

/*
 * Draws one action of the wheel and keeps its selected look. The constructor prepares colours,
 * icon and positions but sets no caption, so localize() has to run before the arm shows its text,
 * and again after a change of language.
 */
#include "views/components/wheel/ActionButton.h"

#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "core/enum/ActionEnum.h"
#include "core/i18n/L.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace views {

ActionButton::ActionButton(unsigned actionId, const QString& labelId)
    : SymbolClip(SYMBOL), _actionId(actionId), _labelId(labelId) {
    setName(u"action_%1"_s.arg(actionId));
    _background = child<Shape>(u"mcBackground"_s);
    _caption = child<TextField>(u"tfAction"_s);
    _border = child<Shape>(u"mcBorder"_s);

    const bool order = actionId == ActionEnum::ORDER.id;
    const bool account = actionId == ActionEnum::MY_KORVELS.id;
    // Only these two actions get an icon, a bold coloured caption and the shift; for the others
    // _icon stays null.
    if (order || account) {
        const std::uint32_t colour =
            order ? ConfigManager::ACCENT_COLOR : ConfigManager::ACCENT_COLOR2;
        TextFormat format = _caption->defaultTextFormat();
        format.font = FontManager::META_BOLD;
        format.color = colour;
        _caption->setDefaultTextFormat(format);
        _icon = library::Library::instance().create(order ? u"mcIconShop"_s : u"mcIconAccount"_s);
        _icon->setTint(colour);
        // The icon's centre 645 px out; the caption moves in to make room.
        _icon->setPosition(-ICON_DISTANCE, 0);
        addChildAt(_icon, getChildIndex(_caption.get()));
        // The caption starts at -645 + 40 = -605, to the right of the icon's centre.
        _caption->setX(-ICON_DISTANCE + ICON_ROOM);
    }

    setMouseChildren(false);
    stop();
    // Each time the arm enters the stage it starts turned away and transparent; it stays unseen
    // until its alpha is raised.
    addEventListener(_scope, DisplayEvent::ADDED_TO_STAGE, [this](Event&) {
        setRotation(-100);
        setAlpha(0);
    });
}

ActionButton::~ActionButton() = default;

void ActionButton::isLast(bool last) {
    _border->setVisible(last);
}

void ActionButton::select() {
    _selected = true;
    _background->setAlpha(0.2);
}

void ActionButton::unselect() {
    _selected = false;
    _background->setAlpha(0);
}

void ActionButton::localize() {
    _caption->setText(L::i18n(_labelId).toUpper());
    // Centres the caption on the arm's axis, after the text is set because the height is that of
    // the new text.
    _caption->setY(-_caption->height() / 2);
}

}  // namespace views

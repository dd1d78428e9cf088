/*
 * Adopts or creates the button's caption and attaches it, leaving a field that already has a
 * parent where it is.
 */
#include "views/components/AbstractButton.h"

using namespace Qt::StringLiterals;

namespace views {

AbstractButton::AbstractButton(std::shared_ptr<platform::TextField> label)
    : _tfLabel(label ? std::move(label) : std::make_shared<platform::TextField>()) {
    _tfLabel->setName(u"tfLabel"_s);
    if (!_tfLabel->parent()) addChild(_tfLabel);
    _tfLabel->setMouseEnabled(false);
    setButtonMode(true);
}

}  // namespace views

#include "views/components/AbstractButton.h"

namespace views {

AbstractButton::AbstractButton(std::shared_ptr<platform::TextField> label)
    : _tfLabel(label ? std::move(label) : std::make_shared<platform::TextField>()) {
    _tfLabel->setName(QStringLiteral("tfLabel"));
    if (!_tfLabel->parent()) addChild(_tfLabel);
    _tfLabel->setMouseEnabled(false);
    setButtonMode(true);
}

}  // namespace views

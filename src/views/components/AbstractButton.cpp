#include "views/components/AbstractButton.h"

AbstractButton::AbstractButton(std::shared_ptr<platform::TextField> label)
    : tfLabel_(label ? std::move(label) : std::make_shared<platform::TextField>()) {
    tfLabel_->setName(QStringLiteral("tfLabel"));
    if (!tfLabel_->parent()) addChild(tfLabel_);
    tfLabel_->setMouseEnabled(false);
    setButtonMode(true);
}

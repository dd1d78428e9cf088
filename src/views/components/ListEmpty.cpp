#include "views/components/ListEmpty.h"

#include "core/FontManager.h"
#include "views/components/Art.h"

using namespace platform;

namespace {
// The box runs from -295 to 345 about the notice's origin, so that the
// notice at x 615 is centred on the screen.
constexpr double kLeft = 25 - ListEmpty::BOX_WIDTH / 2;
constexpr double kPad = 20;
}  // namespace

ListEmpty::ListEmpty() {
    setName(QStringLiteral("mcListEmpty"));
    mcBackground_ = Art::box(QStringLiteral("mcBackground"), BOX_WIDTH, 100, Art::PANEL, 1, 0);
    mcBackground_->setX(kLeft);
    addChild(mcBackground_);
    tfText_ = Art::text(QStringLiteral("tfText"), FontManager::META_REGULAR, 24, Art::TEXT,
                        TextFieldAutoSize::Center, BOX_WIDTH - 2 * kPad, TextFormatAlign::Center);
    tfText_->setPosition(kLeft + kPad, kPad);
    addChild(tfText_);
    setX(615);
}

void ListEmpty::init(const QString& text) {
    tfText_->setText(text);
    mcBackground_->setHeight(tfText_->y() + tfText_->height() + 20);
    setY((800 - height()) / 2);
}

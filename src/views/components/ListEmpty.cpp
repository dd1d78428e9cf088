#include "views/components/ListEmpty.h"

using namespace platform;

namespace views {

// The box runs from -295 to 345 about the notice's origin, so that the notice
// at x 615 is centred on the screen.
ListEmpty::ListEmpty() : SymbolClip(QStringLiteral("mcListEmpty")) {
    _mcBackground = child<Sprite>(QStringLiteral("mcBackground"));
    _tfText = child<TextField>(QStringLiteral("tfText"));
    setName(QStringLiteral("mcListEmpty"));
    setX(615);
}

void ListEmpty::init(const QString& text) {
    _tfText->setText(text);
    _mcBackground->setHeight(_tfText->y() + _tfText->height() + 20);
    setY((800 - height()) / 2);
}

}  // namespace views

#include "views/components/lists/ListEmpty.h"

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

// The box runs from -295 to 345 about the notice's origin, so that the notice
// at x 615 is centred on the screen.
ListEmpty::ListEmpty() : SymbolClip(u"mcListEmpty"_s) {
    _mcBackground = child<Sprite>(u"mcBackground"_s);
    _tfText = child<TextField>(u"tfText"_s);
    setName(u"mcListEmpty"_s);
    setX(615);
}

void ListEmpty::init(const QString& text) {
    _tfText->setText(text);
    _mcBackground->setHeight(_tfText->y() + _tfText->height() + 20);
    setY((800 - height()) / 2);
}

}  // namespace views

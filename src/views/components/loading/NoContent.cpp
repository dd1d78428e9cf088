/*
 * Sizes a notice box to its message and fades it in on request.
 */
#include "views/components/loading/NoContent.h"

#include "platform/tween/Tween.h"

using namespace Qt::StringLiterals;

namespace views {

namespace tw = platform::tween;

namespace {
constexpr double kBottomMargin = 32;
}

NoContent::NoContent(const QString& text) : SymbolClip(u"mcNoContent"_s) {
    setName(u"mcNoContent"_s);
    setMouseChildren(false);
    _tfMessage = child<platform::TextField>(u"tfMessage"_s);
    _tfMessage->setText(text);
    // Read after the text is set, since the message's height depends on it: a message at y 40 and
    // 60 high gives a box of 132.
    child(u"mcBackground"_s)->setHeight(_tfMessage->y() + _tfMessage->height() + kBottomMargin);
}

void NoContent::fadeIn() {
    tw::fromTo(_scope, *this, FADE_SECONDS, tw::Vars({{"alpha", 0}}),
               tw::Vars({{"alpha", 1}}).ease(tw::ease::quadOut));
}

}  // namespace views

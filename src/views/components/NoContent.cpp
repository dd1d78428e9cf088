/*
 * Shows a message on a background sized to its text, and can fade the whole panel in.
 */
#include "views/components/NoContent.h"

#include "platform/tween/Tween.h"

namespace views {

namespace tw = platform::tween;

namespace {
constexpr double kBottomMargin = 32;
}

NoContent::NoContent(const QString& text) : SymbolClip(QStringLiteral("mcNoContent")) {
    setName(QStringLiteral("mcNoContent"));
    setMouseChildren(false);
    _tfMessage = child<platform::TextField>(QStringLiteral("tfMessage"));
    _tfMessage->setText(text);
    // Measured after the text is set: a field at y 20 with height 50 gives 20 + 50 + 32 = 102.
    child(QStringLiteral("mcBackground"))
        ->setHeight(_tfMessage->y() + _tfMessage->height() + kBottomMargin);
}

void NoContent::fadeIn() {
    tw::fromTo(_scope, *this, FADE_SECONDS, tw::Vars({{"alpha", 0}}),
               tw::Vars({{"alpha", 1}}).ease(tw::ease::quadOut));
}

}  // namespace views

#include "views/components/NoContent.h"

#include "platform/tween/Tween.h"

namespace tw = platform::tween;

namespace {
constexpr double kBottomMargin = 32;
}

NoContent::NoContent(const QString& text) : SymbolClip(QStringLiteral("mcNoContent")) {
    setName(QStringLiteral("mcNoContent"));
    setMouseChildren(false);
    tfMessage_ = child<platform::TextField>(QStringLiteral("tfMessage"));
    tfMessage_->setText(text);
    child(QStringLiteral("mcBackground"))
        ->setHeight(tfMessage_->y() + tfMessage_->height() + kBottomMargin);
}

void NoContent::fadeIn() {
    tw::fromTo(_scope, *this, FADE_SECONDS, tw::Vars({{"alpha", 0}}),
               tw::Vars({{"alpha", 1}}).ease(tw::ease::quadOut));
}

/*
 * Builds a loading indicator from one symbol that holds the parts of every variant, and takes out
 * those not wanted. One of two spinners stays; a bar that is not full screen also loses its cover,
 * info box and progress text. The spinner left over is then handed to the turn.
 */
#include "views/components/LoadingBar.h"

using namespace platform;

namespace views {

LoadingBar::LoadingBar(bool fullScreen, const QString& infoText, bool small)
    : SymbolClip(QStringLiteral("mcLoadingBar")) {
    setName(QStringLiteral("mcLoadingBar"));
    auto cover = child(QStringLiteral("mcFullScreenCover"));
    auto large = child<Sprite>(QStringLiteral("mcLoadingAni"));
    auto smallSpinner = child<Sprite>(QStringLiteral("mcLoadingAniSmall"));
    auto info = child<Sprite>(QStringLiteral("mcLoadingInfo"));
    auto _infoText = library::childOf<TextField>(*info, symbolName(), QStringLiteral("tfInfo"));
    auto progress = child<TextField>(QStringLiteral("tfProgress"));

    if (small) {
        removeChild(large.get());
        _spinner = smallSpinner;
    } else {
        removeChild(smallSpinner.get());
        _spinner = large;
    }
    if (!infoText.isEmpty()) {
        info->setY(INFO_BOX_Y_POS_WITH_TEXT);
        _infoText->setText(infoText);
    } else {
        // Hidden but still a child, so tfInfo() finds the field on a full-screen bar even without
        // text.
        info->setVisible(false);
    }
    progress->setAlpha(0);
    if (!fullScreen) {
        removeChild(progress.get());
        removeChild(info.get());
        removeChild(cover.get());
        // At the origin, the bar's own position is the spinner's position.
        _spinner->setPosition(0, 0);
    }
    _turn.attach(*this, _spinner);
}

std::shared_ptr<TextField> LoadingBar::tfInfo() const {
    auto info = childAs<Sprite>(QStringLiteral("mcLoadingInfo"));
    // Null once the constructor has removed the info box.
    return info ? info->childAs<TextField>(QStringLiteral("tfInfo")) : nullptr;
}

}  // namespace views

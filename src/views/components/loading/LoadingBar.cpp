/*
 * Starts from a symbol that holds the parts of every form, removes those the chosen form does not
 * use, and hands the remaining spinner to SpinnerTurn.
 */
#include "views/components/loading/LoadingBar.h"

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

LoadingBar::LoadingBar(bool fullScreen, const QString& infoText, bool small)
    : SymbolClip(u"mcLoadingBar"_s) {
    setName(u"mcLoadingBar"_s);
    // The parts are all looked up before the first removal, since a removed child can no longer be
    // found by name.
    auto cover = child(u"mcFullScreenCover"_s);
    auto large = child<Sprite>(u"mcLoadingAni"_s);
    auto smallSpinner = child<Sprite>(u"mcLoadingAniSmall"_s);
    auto info = child<Sprite>(u"mcLoadingInfo"_s);
    auto _infoText = library::childOf<TextField>(*info, symbolName(), u"tfInfo"_s);
    auto progress = child<TextField>(u"tfProgress"_s);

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
        info->setVisible(false);
    }
    progress->setAlpha(0);
    if (!fullScreen) {
        removeChild(progress.get());
        removeChild(info.get());
        removeChild(cover.get());
        // With the spinner at the origin, the bar's position is the spinner's: PlateItem places
        // the bar at 100, 45 and the spinner turns there.
        _spinner->setPosition(0, 0);
    }
    _turn.attach(*this, _spinner);
}

std::shared_ptr<TextField> LoadingBar::tfInfo() const {
    auto info = childAs<Sprite>(u"mcLoadingInfo"_s);
    // Without the full-screen form the info box has been removed, and its absence is passed on as
    // null.
    return info ? info->childAs<TextField>(u"tfInfo"_s) : nullptr;
}

}  // namespace views

#include "views/components/LoadingBar.h"

#include "core/FontManager.h"
#include "views/components/Art.h"

using namespace platform;

LoadingBar::LoadingBar(bool fullScreen, const QString& infoText, bool small) {
    setName(QStringLiteral("mcLoadingBar"));
    // The drawn symbol: cover, both spinners at the screen's centre, the info
    // box and the progress text.
    auto cover =
        Art::box(QStringLiteral("mcFullScreenCover"), 1280, 800, Art::COVER, Art::COVER_ALPHA);
    addChild(cover);
    auto large = Art::spinner(QStringLiteral("mcLoadingAni"), 44, 8);
    large->setPosition(640, 400);
    addChild(large);
    auto smallSpinner = Art::spinner(QStringLiteral("mcLoadingAniSmall"), 14, 4);
    smallSpinner->setPosition(640, 400);
    addChild(smallSpinner);
    auto info = std::make_shared<Sprite>();
    info->setName(QStringLiteral("mcLoadingInfo"));
    auto infoText_ =
        Art::text(QStringLiteral("tfInfo"), FontManager::META_BOLD, FontManager::FONT_BODY + 4,
                  Art::TEXT, TextFieldAutoSize::Center, 0, TextFormatAlign::Center);
    infoText_->setX(640);
    info->addChild(infoText_);
    info->setY(480);
    addChild(info);
    auto progress = Art::text(QStringLiteral("tfProgress"), FontManager::META_REGULAR,
                              FontManager::FONT_BODY, Art::TEXT_DIM, TextFieldAutoSize::Center);
    progress->setPosition(640, 610);
    addChild(progress);

    if (small) {
        removeChild(large.get());
        spinner_ = smallSpinner;
    } else {
        removeChild(smallSpinner.get());
        spinner_ = large;
    }
    if (!infoText.isEmpty()) {
        info->setY(INFO_BOX_Y_POS_WITH_TEXT);
        infoText_->setText(infoText);
    } else {
        info->setVisible(false);
    }
    progress->setAlpha(0);
    if (!fullScreen) {
        removeChild(progress.get());
        removeChild(info.get());
        removeChild(cover.get());
        spinner_->setPosition(0, 0);
    }
    turn_.attach(*this, spinner_);
}

std::shared_ptr<TextField> LoadingBar::tfInfo() const {
    auto info = childAs<Sprite>(QStringLiteral("mcLoadingInfo"));
    return info ? info->childAs<TextField>(QStringLiteral("tfInfo")) : nullptr;
}

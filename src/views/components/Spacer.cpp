/*
 * Provides a coloured block of adjustable size with an optional picture held in its bottom right
 * corner. Size and picture may be set in either order, since both end in align().
 */
#include "views/components/Spacer.h"

#include "core/ConfigManager.h"

using namespace platform;

Spacer::Spacer() : SymbolClip(QStringLiteral("mcSpacer")) {
    setName(QStringLiteral("mcSpacer"));
    // Drawn white, 100 x 100, so that size and tint come from resize and the colour.
    mcBackground_ = child<Sprite>(QStringLiteral("mcBackground"));
    // Leaving the stage empties the bitmap to release the image, but keeps the object, so a later
    // setBottomImage fills it again.
    removed_ = addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) {
        if (picture_) picture_->setBitmapData(QImage());
    });
}

void Spacer::resize(double height, double width) {
    mcBackground_->setHeight(height);
    // A negative width stands for the full screen width; zero is taken literally.
    mcBackground_->setWidth(width < 0 ? ConfigManager::SCREEN.width() : width);
    align();
}

void Spacer::setBackgroundColor(std::uint32_t rgb) {
    mcBackground_->setTint(rgb);
}

void Spacer::setBottomImage(const QImage& image) {
    if (!picture_) {
        picture_ = std::make_shared<Bitmap>(image, true);
        addChild(picture_);
    } else {
        picture_->setBitmapData(image);
    }
    align();
}

void Spacer::align() {
    if (!picture_) return;
    // On a background 300 wide, a picture 80 wide lands at x 220. A picture larger than the
    // background gets a negative position and sticks out to the left or top.
    picture_->setX(mcBackground_->width() - picture_->width());
    picture_->setY(mcBackground_->height() - picture_->height());
}

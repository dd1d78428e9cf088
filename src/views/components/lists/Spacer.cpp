/*
 * Stretches a background box to the asked size and keeps an optional picture against its
 * bottom-right corner. Both resize() and setBottomImage() end in align(), so they can be called in
 * either order.
 */
#include "views/components/lists/Spacer.h"

#include "core/ConfigManager.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace views {

Spacer::Spacer() : SymbolClip(u"mcSpacer"_s) {
    setName(u"mcSpacer"_s);
    // Drawn white, 100 x 100, so that size and tint come from resize and the colour.
    _mcBackground = child<Sprite>(u"mcBackground"_s);
    addEventListener(_scope, DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) {
        if (_picture) _picture->setBitmapData(QImage());
    });
}

void Spacer::resize(double height, double width) {
    _mcBackground->setHeight(height);
    // Zero counts as a real width; only a negative one falls back to the screen's.
    _mcBackground->setWidth(width < 0 ? ConfigManager::SCREEN.width() : width);
    align();
}

void Spacer::setBackgroundColor(std::uint32_t rgb) {
    _mcBackground->setTint(rgb);
}

void Spacer::setBottomImage(const QImage& image) {
    if (!_picture) {
        _picture = std::make_shared<Bitmap>(image, true);
        addChild(_picture);
    } else {
        // A later image goes into the same Bitmap, so a spacer has one picture at most.
        _picture->setBitmapData(image);
    }
    align();
}

void Spacer::align() {
    if (!_picture) return;
    // A box of 1280 x 100 with a picture of 200 x 80 puts it at 1080, 20.
    _picture->setX(_mcBackground->width() - _picture->width());
    _picture->setY(_mcBackground->height() - _picture->height());
}

}  // namespace views

/*
 * Shows a plate's name and price and takes its picture from one of three sources: the built-in
 * image of its colour, the cached file, or a download with a spinner in its place meanwhile. The
 * file name and address are copied at construction, so update() can replace _plate without
 * touching the picture. Leaving the stage abandons a waiting download and empties the bitmaps.
 */
#include "views/components/lists/PlateItem.h"

#include "core/enum/PlateCategoryEnum.h"
#include "data/models/PlateModel.h"
#include "platform/display/Effects.h"
#include "views/components/loading/LoadingBar.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;

namespace views {

PlateItem::PlateItem(PlatePtr plate)
    : SymbolClip(u"mcPlateItem"_s),
      _plate(std::move(plate)),
      _imageFile(_plate ? _plate->imageFile : QString()),
      _imageUrl(_plate ? _plate->imageUrl() : QString()) {
    setMouseChildren(false);
    _tfName = child<TextField>(u"tfName"_s);
    _tfPrice = child<TextField>(u"tfPrice"_s);
    writeTexts();
    showPicture();
}

QString PlateItem::formatPrice(double price) {
    return u"CHF "_s + QString::number(price, 'f', 2);
}

void PlateItem::update() {
    // When the model gives no record for the id, the row keeps the one it has and goes on showing
    // its texts.
    if (PlatePtr current = PlateModel::instance().getById(id())) _plate = current;
    writeTexts();
}

void PlateItem::writeTexts() {
    if (!_plate) return;
    _tfPrice->setText(formatPrice(_plate->price));
    _tfName->setText(_plate->getName());
    // The name ends before the price, which stands right-aligned at its place.
    _tfName->truncateToWidth(_tfPrice->x() - NAME_GAP - _tfName->x());
}

void PlateItem::showPicture() {
    if (_imageFile.isEmpty()) {
        showBuiltIn();
    } else if (CachedPicture::cached(_imageFile)) {
        decode();
    } else {
        fetch();
    }
}

void PlateItem::fetch() {
    // decode() can lead here a second time; the check keeps the row to one spinner.
    if (!_spinner) {
        _spinner = std::make_shared<LoadingBar>(false, QString(), LoadingBar::SMALL);
        _spinner->setPosition(SPINNER_X, SPINNER_Y);
        addChild(_spinner);
    }
    // A name the cache refuses leaves the row without a picture.
    if (!_cache.fetch(_imageFile, _imageUrl, [this] { onAssetsLoaded(); })) removeSpinner();
}

void PlateItem::onAssetsLoaded() {
    removeSpinner();
    // A download that ended without the file leaves the row without a picture.
    if (CachedPicture::cached(_imageFile)) decode();
}

void PlateItem::decode() {
    const QImage image = CachedPicture::decode(_imageFile);
    if (image.isNull()) {
        // Deleted; fetched once more, and a second failure leaves no picture.
        if (_retry) {
            // Cleared before the fetch, so a file that never decodes ends after one more round:
            // fetch(), onAssetsLoaded(), decode(), return.
            _retry = false;
            fetch();
        }
        return;
    }
    _picture = std::make_shared<Bitmap>(image, true);
    _picture->setName(u"picture"_s);
    // Inserted at the name's index, which puts the picture directly beneath the name in the
    // drawing order.
    addChildAt(_picture, getChildIndex(_tfName.get()));
}

void PlateItem::showBuiltIn() {
    const PlateCategoryEnum* colour = PlateCategoryEnum::byColorCode(_plate->colorCode);
    // A colour code without an entry leaves the row without a picture.
    if (!colour) return;
    _builtIn = library::Library::instance().createBitmap(colour->image);
    _builtIn->setName(colour->image);
    _builtIn->setSmoothing(true);
    DropShadowFilter shadow;
    shadow.distance = 3;
    shadow.angle = 90;
    shadow.color = 0x000000;
    shadow.alpha = 1;
    shadow.blurX = shadow.blurY = 15;
    shadow.strength = 1;
    shadow.quality = 3;
    _builtIn->setFilters({shadow});
    _builtIn->setX(BUILT_IN_X);
    addChildAt(_builtIn, getChildIndex(_tfName.get()));
}

void PlateItem::removeSpinner() {
    if (_spinner && _spinner->parent()) _spinner->parent()->removeChild(_spinner.get());
    // The reset is what turns waiting() false; removing the spinner from its parent alone would
    // not.
    _spinner.reset();
}

void PlateItem::onRemovedFromStage() {
    // Abandoned so that the download's end does not call back into a row that has left the stage.
    if (_cache.waiting()) {
        removeSpinner();
        _cache.abandon();
    }
    // The empty image lets go of the pixels while the Bitmap stays a child. Nothing here loads the
    // picture again if the row returns to the stage.
    if (_builtIn) _builtIn->setBitmapData(QImage());
    if (_picture) _picture->setBitmapData(QImage());
}

}  // namespace views

/*
 * Fills a picture box from the image cache. init() draws the box and picks one of three ways: the
 * placeholder, a delayed decode of a cached file, or a fetch behind a spinner that ends in the
 * same decode. update() goes through init() again when the record names another file.
 */
#include "views/components/HeaderItem.h"

#include "platform/io/FileSystem.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"
#include "views/components/Art.h"
#include "views/components/loading/LoadingBar.h"

#include <QImage>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace data;

namespace views {

HeaderItem::HeaderItem(std::shared_ptr<const IAsset> record, int delayFrames)
    : _record(std::move(record)),
      _imageFile(_record ? _record->imageFile() : QString()),
      _delay(delayFrames) {
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(_stageScope, DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) {
        if (_picture) _picture->setBitmapData(QImage());
        _decode.clear();
        // Only a box that still waits cancels the cache: one done with its
        // picture must not drop the downloads of others, the start-up's among them.
        _cache.abandon();
    });
}

bool HeaderItem::showsPlaceholder() const {
    return getChildByName(u"mcDummyImage"_s) != nullptr;
}

void HeaderItem::init(double width, double height) {
    if (width != 0) _width = width;
    if (height != 0) _height = height;
    graphics().clear();
    graphics().beginFill(Art::PICTURE_BOX);
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();

    const QString url = _record ? _record->imageUrl() : QString();
    if (_imageFile.isEmpty() || url.isEmpty() || !io::isPlainFileName(_imageFile)) {
        // Each missing dimension has its own fallback: a stored size of 200 by 0 gives a
        // placeholder of 200 by 232.
        addChild(Art::dummyImage(_width > 0 ? _width : 309, _height > 0 ? _height : 232));
        return;
    }
    if (CachedPicture::cached(_imageFile)) {
        decodeLater();
        return;
    }
    // A spinner from a fetch still under way is kept, so a second init() does not stack another.
    if (!_spinner) {
        _spinner = std::make_shared<LoadingBar>(false, QString(), LoadingBar::SMALL);
        _spinner->setPosition(_width / 2, _height / 2);
        addChild(_spinner);
    }
    _cache.fetch(_imageFile, url, [this] { onAssetsLoaded(); });
}

void HeaderItem::update() {
    if (!_record || _record->imageFile() == _imageFile) return;
    _imageFile = _record->imageFile();
    init();
}

void HeaderItem::onAssetsLoaded() {
    // The spinner goes whether or not the download brought a file.
    removeSpinner();
    // A failed download leaves the grey box.
    if (CachedPicture::cached(_imageFile)) decodeLater();
}

void HeaderItem::decodeLater() {
    // Drops a decode still waiting, so repeated calls within the delay decode once, with the file
    // name current at that time.
    _decode.clear();
    tween::delayedCallFrames(_decode, _delay, [this] { decode(); });
}

void HeaderItem::decode() {
    const QImage image = CachedPicture::decode(_imageFile);
    if (image.isNull()) {
        addChild(Art::dummyImage(_width > 0 ? _width : 309, _height > 0 ? _height : 232));
        return;
    }
    // Laid over an earlier picture; the service delivers it at the asked width.
    _picture = std::make_shared<Bitmap>(image, true);
    addChild(_picture);
}

void HeaderItem::removeSpinner() {
    if (_spinner && _spinner->parent()) _spinner->parent()->removeChild(_spinner.get());
    _spinner.reset();
}

}  // namespace views

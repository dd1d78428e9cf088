#pragma once

#include "data/models/interfaces/IAsset.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "views/components/CachedPicture.h"

#include <memory>

namespace views {

class LoadingBar;

// The picture box of tiles and detail views: a grey box with the record's
// cached picture, or a small spinner while the image cache fetches it, or the
// placeholder when the record has no picture or its file does not decode.
// Takes no taps.
class HeaderItem : public platform::Sprite {
public:
    explicit HeaderItem(std::shared_ptr<const data::IAsset> record, int delayFrames = 1);
    QString typeName() const override { return QStringLiteral("HeaderItem"); }

    QString id() const { return _record ? _record->id() : QString(); }
    // A size other than 0 replaces the stored one; then shows the box.
    void init(double width = 0, double height = 0);
    // Shows the record's picture again when its file name changed since.
    void update();

    // What the box shows now (for tests and the tree dump).
    bool waiting() const { return _spinner != nullptr; }
    std::shared_ptr<platform::Bitmap> picture() const { return _picture; }
    bool showsPlaceholder() const;

private:
    void onAssetsLoaded();
    void decodeLater();
    void decode();
    void removeSpinner();

    std::shared_ptr<const data::IAsset> _record;
    QString _imageFile;
    int _delay;
    double _width = 0, _height = 0;
    std::shared_ptr<LoadingBar> _spinner;
    std::shared_ptr<platform::Bitmap> _picture;
    CachedPicture _cache;
    // The decode of the latest picture, a few frames on; removal drops it.
    platform::Scope _decode;
    platform::Scope _stageScope;
};

}  // namespace views

#pragma once

#include "data/models/vo/Plate.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "views/components/CachedPicture.h"

#include <memory>

namespace views {

class LoadingBar;

// A row of the plate price list: the plate's picture, its name in the current
// language and its price in francs. The row is not tapped, only scrolled: it
// takes a press as one object. The picture comes from the image cache (fetched
// again once when its file does not decode) or, for a plate without a picture
// file, is the built-in plate of its colour.
class PlateItem : public platform::library::SymbolClip {
public:
    static constexpr unsigned ITEM_HEIGHT = 90;
    static constexpr double BUILT_IN_X = 30;
    // The small spinner's centre while the picture downloads.
    static constexpr double SPINNER_X = 100;
    static constexpr double SPINNER_Y = 45;
    // The least room between the name and the price.
    static constexpr double NAME_GAP = 20;

    explicit PlateItem(data::PlatePtr plate);
    QString typeName() const override { return QStringLiteral("PlateItem"); }

    QString id() const { return _plate ? _plate->id : QString(); }
    const data::PlatePtr& plate() const { return _plate; }
    // Takes the model's current record of its id and writes the name and the
    // price again; the picture stays as it was built.
    void update();
    void moveTo(double x, double y) { setPosition(x, y); }

    std::shared_ptr<platform::TextField> tfName() const { return _tfName; }
    std::shared_ptr<platform::TextField> tfPrice() const { return _tfPrice; }
    // What the row shows (tests and the tree dump).
    std::shared_ptr<platform::Bitmap> picture() const { return _picture; }
    std::shared_ptr<platform::Bitmap> builtInPicture() const { return _builtIn; }
    bool waiting() const { return _spinner != nullptr; }

    // "CHF " and the price with two decimals and a point.
    static QString formatPrice(double price);

protected:
    void onRemovedFromStage() override;

private:
    void writeTexts();
    void showPicture();
    void fetch();
    void onAssetsLoaded();
    void decode();
    void showBuiltIn();
    void removeSpinner();

    data::PlatePtr _plate;
    // The picture's file name as the row was built; updates do not change it.
    QString _imageFile;
    QString _imageUrl;
    bool _retry = true;
    std::shared_ptr<platform::TextField> _tfName;
    std::shared_ptr<platform::TextField> _tfPrice;
    std::shared_ptr<LoadingBar> _spinner;
    std::shared_ptr<platform::Bitmap> _picture;
    std::shared_ptr<platform::Bitmap> _builtIn;
    CachedPicture _cache;
};

}  // namespace views

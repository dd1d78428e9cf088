/*
 * Reads a plate colour from its JSON row and looks up its name and picture address on demand. The
 * name follows the current language at each call and falls back to Product's "unknown".
 */
#include "data/models/vo/Plate.h"

#include "data/models/vo/JsonRead.h"
#include "data/models/vo/Product.h"
#include "data/models/vo/RecordSupport.h"

namespace data {

using namespace jsonread;

PlateLanguage::PlateLanguage(const QJsonObject& j)
    : languageId(int32(j, "languageId")), name(text(j, "name")) {}

// A missing price becomes NaN, not 0, so check it before calculating with it.
Plate::Plate(const QJsonObject& j)
    : id(text(j, "plateCategoryId")),
      price(real(j, "price")),
      colorCode(text(j, "colorCode")),
      imageFile(text(j, "imageFile")),
      vPlateLanguage(records<PlateLanguage>(j, "plateCategoryLanguages")) {}

QString Plate::getName() const {
    const auto* n = forLanguage(vPlateLanguage, recordsupport::currentLanguageId());
    return n ? n->name : Product::UNKNOWN;
}

QString Plate::imageUrl() const {
    return recordsupport::mediaUrl(imageFile, IMAGE_WIDTH);
}

}  // namespace data

/*
 * Turns a product row into fields, including its promotions, texts by language, filters and plate
 * colour. The constructor takes the id and hands the rest to init, which may run again on a newer
 * row. Names, units and picture addresses are resolved at each call, from the current language and
 * the media service. Promotions come out of init neither active nor future: evaluate must run on
 * each one, and again after every init, since init replaces the list.
 */
#include "data/models/vo/Product.h"

#include "core/enum/FoodInfoEnum.h"
#include "core/enum/PlateCategoryEnum.h"
#include "core/enum/PromotionEnum.h"
#include "data/models/vo/JsonRead.h"
#include "data/models/vo/RecordSupport.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

using namespace jsonread;

const QString Product::UNKNOWN = u"unknown"_s;

ProductLanguage::ProductLanguage(const QJsonObject& j)
    : languageId(int32(j, "languageId")),
      nameShort(text(j, "nameShort")),
      nameLong(text(j, "nameLong")),
      slug(text(j, "slug")),
      metaDescription(text(j, "metaDescription")),
      metaTitle(text(j, "metaTitle")),
      ingredientsText(text(j, "ingredientsText")),
      allergensText(text(j, "allergensText")),
      inhalt(text(j, "inhalt")) {}

// This id is read as unsigned, unlike that of ProductLanguage; forLanguage widens both to 64 bits
// before comparing.
AmountLanguage::AmountLanguage(const QJsonObject& j)
    : languageId(uint32(j, "languageId")), units(text(j, "amount")) {}

namespace {
// The back-end's usual form, 2024-03-05T07:04:09, read without the parser's
// cost (a full load reads two per product); any other form gives none.
std::optional<QDateTime> plainUtc(QStringView t) {
    // The length is checked first, so the fixed positions below are all inside the text.
    if (t.size() != 19 || t[4] != u'-' || t[7] != u'-' || t[10] != u'T' || t[13] != u':' ||
        t[16] != u':')
        return std::nullopt;
    // Reads a fixed run of ASCII digits, "2024" growing as 2, 20, 202, 2024; any other character
    // gives -1, which a valid part can't be.
    auto number = [t](int from, int digits) {
        int v = 0;
        for (int i = from; i < from + digits; ++i) {
            if (t[i] < u'0' || t[i] > u'9') return -1;
            v = v * 10 + (t[i].unicode() - u'0');
        }
        return v;
    };
    const int parts[] = {number(0, 4),  number(5, 2),  number(8, 2),
                         number(11, 2), number(14, 2), number(17, 2)};
    for (int part : parts)
        if (part < 0) return std::nullopt;
    const QDate date(parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5]);
    // Digits alone prove nothing: 2024-02-30 passes the checks above and is turned away here.
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

// The back-end's zone-less text read as UTC.
QDateTime utcDate(const QJsonObject& j, Key key) {
    const QString t = text(j, key);
    if (t.isEmpty()) return {};
    if (auto plain = plainUtc(t)) return *plain;
    // The added Z makes a zone-less text such as 2024-03-05T07:04:09.250 read as UTC instead of
    // local time. A text with its own offset fails with the Z and is read as it stands on the
    // second try.
    QDateTime d = QDateTime::fromString(t + QLatin1Char('Z'), Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODateWithMs);
    return d;
}

// The row whose value equals the number itself: a negative or fractional
// number is no type, not the whole part of it.
const PromotionEnum* promotionTypeOf(const QJsonValue& v) {
    const double d = v.toDouble(-1);
    // The upper bound keeps the cast to unsigned defined. 3 is looked up, while 2.5, -1 and the
    // text "3" give null.
    if (!v.isDouble() || d < 0 || d != std::trunc(d) || d > 4294967295.0) return nullptr;
    return PromotionEnum::byValue(static_cast<unsigned>(d));
}
}  // namespace

ProductPromotion::ProductPromotion(const QJsonObject& j)
    : validFrom(utcDate(j, "validFrom")),
      validTo(utcDate(j, "validTo")),
      promotionType(promotionTypeOf(j.value("promotionType"))),
      promotionValue(uint32(j, "promotionValue")),
      promotionText(text(j, "additionalText")),
      locations(j.value("locations")) {}

void ProductPromotion::evaluate(const QDateTime& now) {
    // Both bounds are strict: with 10:00 to 12:00 the promotion is active at 11:00, but at exactly
    // 10:00 or 12:00 it is neither active nor future. The flags hold for the given instant and
    // don't move with the clock.
    isActive = validFrom.isValid() && validTo.isValid() && validFrom < now && validTo > now;
    isFuture = validFrom.isValid() && validFrom > now;
}

Product::Product(const QJsonObject& json) : _id(text(json, "productId")) {
    init(json);
}

void Product::init(const QJsonObject& j) {
    _imageFile = text(j, "imageRectangular");
    numberOfPieces = int32(j, "amount");
    price = real(j, "price");
    isAvailable = flag(j, "isAvailable");
    isVegeterian = flag(j, "isVegeterian");
    isVegan = flag(j, "isVegan");
    isLactoseFree = flag(j, "isLactoseFree");
    isGlutenFree = flag(j, "isGlutenFree");
    promotions = records<ProductPromotion>(j, "promotions");
    // A missing colour reads as 0 and, like a negative one, gives no plate category, so
    // plateCategory can be null.
    const qint32 color = int32(j, "plateCategoryid");
    plateCategory =
        color > 0 ? PlateCategoryEnum::byColorId(static_cast<unsigned>(color)) : nullptr;
    texts = records<ProductLanguage>(j, "productLanguages");
    units = records<AmountLanguage>(j, "amountLanguages");
    // The array branch below appends, so without this a second init would add to the old ids.
    filterIds.clear();
    const QJsonValue filters = j.value("filters");
    // Two forms are accepted: one text such as "3;7", split into "3" and "7", or an array of texts
    // and numbers, where 12 becomes "12".
    if (filters.isString()) {
        filterIds = filters.toString().split(QLatin1Char(';'));
    } else {
        for (const QJsonValue& f : filters.toArray())
            filterIds << (f.isString() ? f.toString() : QString::number(f.toDouble(), 'g', 17));
    }
    internalName = text(j, "internalName");
    active = flag(j, "active");
    recipeId = text(j, "recipeId");
    unitId = text(j, "unitId");
    isSale = flag(j, "isSale");
    isDeleted = flag(j, "isDeleted");
    sortKey = int32(j, "sortKey");
    printType = int32(j, "printType");
}

QString Product::imageUrl() const {
    return recordsupport::mediaUrl(_imageFile, IMAGE_WIDTH);
}

QString Product::getName() const {
    const auto* t = forLanguage(texts, recordsupport::currentLanguageId());
    return t ? t->nameShort : UNKNOWN;
}

QString Product::getDescription() const {
    const auto* t = forLanguage(texts, recordsupport::currentLanguageId());
    return t ? t->inhalt : UNKNOWN;
}

QString Product::getUnits() const {
    const auto* u = forLanguage(units, recordsupport::currentLanguageId());
    // A missing language gives an empty text here, not "unknown" as for the name.
    return u ? u->units : QString("");
}

QString Product::getFormattedPrice() const {
    // A missing price is NaN, which fails this test just as 0 does; 3.5 gives "3.50".
    return price > 0 ? QString::number(price, 'f', 2) : UNKNOWN;
}

QString Product::getDetailFileName() const {
    if (_imageFile.isEmpty()) return {};
    // The first point counts, not the last: "roll.v2.jpg" gives "roll_detail.v2.jpg".
    const int dot = _imageFile.indexOf(QLatin1Char('.'));
    if (dot < 0) return _imageFile;
    return _imageFile.left(dot) + u"_detail"_s + _imageFile.mid(dot);
}

QString Product::getDetailFileUrl() const {
    // Asks for the plain file name at the larger width; the "_detail" name is not used in the
    // address.
    return recordsupport::mediaUrl(_imageFile, DETAIL_IMAGE_WIDTH);
}

QList<const FoodInfoEnum*> Product::foodInfo() const {
    QList<const FoodInfoEnum*> out;
    if (isGlutenFree) out << &FoodInfoEnum::GLUTEN_FREE;
    if (isLactoseFree) out << &FoodInfoEnum::LACTOSE_FREE;
    if (isVegan) out << &FoodInfoEnum::VEGAN;
    if (isVegeterian) out << &FoodInfoEnum::VEGETARIAN;
    return out;
}

}  // namespace data

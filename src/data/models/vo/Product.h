#pragma once

#include "data/models/interfaces/IAsset.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace core {
class FoodInfoEnum;
class PlateCategoryEnum;
class PromotionEnum;
}  // namespace core

namespace data {

// One language's texts of a product.
class ProductLanguage {
public:
    explicit ProductLanguage(const QJsonObject& json);
    qint32 languageId;
    QString nameShort, nameLong, slug, metaDescription, metaTitle, ingredientsText, allergensText,
        inhalt;
};

// One language's unit text of a product.
class AmountLanguage {
public:
    explicit AmountLanguage(const QJsonObject& json);
    quint32 languageId;
    QString units;
};

// One promotion of a product. The back-end's dates carry no zone and are UTC;
// a date that is missing or unreadable stays invalid, and such a promotion is
// never active nor future.
class ProductPromotion {
public:
    explicit ProductPromotion(const QJsonObject& json);

    // Sets isActive and isFuture for the instant `now`.
    void evaluate(const QDateTime& now);

    QDateTime validFrom;
    QDateTime validTo;
    const core::PromotionEnum* promotionType = nullptr;
    quint32 promotionValue = 0;
    QString promotionText;
    QJsonValue locations;
    bool isActive = false;
    bool isFuture = false;
};

// A product of the menu, read from one back-end row. Texts follow the current
// language each time they are read.
class Product : public IAsset {
public:
    static const QString UNKNOWN;
    static constexpr int IMAGE_WIDTH = 309;
    static constexpr int DETAIL_IMAGE_WIDTH = 500;

    explicit Product(const QJsonObject& json);
    // Reads every field but the id again; lists are replaced.
    void init(const QJsonObject& json);

    QString id() const override { return _id; }
    QString imageFile() const override { return _imageFile; }
    QString imageUrl() const override;

    QString getName() const;
    QString getDescription() const;
    QString getUnits() const;
    // Two decimals with a point when above 0, otherwise "unknown".
    QString getFormattedPrice() const;
    // The detail picture: "_detail" before the file name's first point.
    QString getDetailFileName() const;
    QString getDetailFileUrl() const;
    bool hasPromotion() const { return !promotions.isEmpty(); }

    qint32 numberOfPieces = 0;
    double price;
    bool isAvailable = false;
    bool isVegeterian = false, isVegan = false, isLactoseFree = false, isGlutenFree = false;
    // Gluten-free, lactose-free, vegan, vegetarian, each when flagged.
    QList<const core::FoodInfoEnum*> foodInfo() const;
    QList<ProductPromotion> promotions;
    const core::PlateCategoryEnum* plateCategory = nullptr;
    QList<ProductLanguage> texts;
    QList<AmountLanguage> units;
    QStringList filterIds;
    // Kept as sent; nothing reads them.
    QString internalName, recipeId, unitId;
    bool active = false, isSale = false, isDeleted = false;
    qint32 sortKey = 0, printType = 0;

private:
    QString _id;
    QString _imageFile;
};

using ProductPtr = std::shared_ptr<Product>;

}  // namespace data

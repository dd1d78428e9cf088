/*
 * Describes a plate colour with its price, picture and names by language.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace data {

class PlateLanguage {
public:
    explicit PlateLanguage(const QJsonObject& json);
    qint32 languageId;
    QString name;
};

// A plate colour with its price.
class Plate {
public:
    // The picture width requested from the media service.
    static constexpr int IMAGE_WIDTH = 90;

    explicit Plate(const QJsonObject& json);

    QString getName() const;
    QString imageUrl() const;

    QString id;
    // NaN when the row has no numeric price; NaN compares false even with itself.
    double price;
    QString colorCode;
    QString imageFile;
    QList<PlateLanguage> vPlateLanguage;
};

using PlatePtr = std::shared_ptr<Plate>;

}  // namespace data

#pragma once

#include "data/models/interfaces/IAsset.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace data {

// One language's texts of a restaurant.
class LocationLanguage {
public:
    explicit LocationLanguage(const QJsonObject& json);

    QString code;
    QString description;
    QStringList categories;
    QString info;
};

// One restaurant of the chain, from the locations document. Its picture's
// address is the document's own, not one of the media service.
class Location : public IAsset {
public:
    static const QString UNKNOWN;

    explicit Location(const QJsonObject& json);

    QString id() const override { return _id; }
    QString imageUrl() const override { return _imageUrl; }
    QString imageFile() const override { return _imageFile; }

    // The texts of the current language, or "unknown" and no categories.
    QString getDescription() const;
    QString getInfo() const;
    QStringList getCategories() const;

    QString name;
    QString address;
    QString phone;
    QString email;
    QList<LocationLanguage> texts;

private:
    const LocationLanguage* current() const;

    QString _id;
    QString _imageUrl;
    QString _imageFile;
};

}  // namespace data

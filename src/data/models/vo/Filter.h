/*
 * Holds a product filter with its names by language, filled once from JSON by the constructors.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace data {

class FilterLanguage {
public:
    explicit FilterLanguage(const QJsonObject& json);
    qint32 languageId;
    QString name;
};

// A product filter; kept, shown nowhere.
class Filter {
public:
    explicit Filter(const QJsonObject& json);
    QString id;
    // Has no default value; the constructor must set it.
    qint32 sortKey;
    bool isDeleted;
    QList<FilterLanguage> vFilterLanguage;
};

using FilterPtr = std::shared_ptr<Filter>;

}  // namespace data

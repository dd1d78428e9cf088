#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace data {

// One favourite web link.
class Favorite {
public:
    explicit Favorite(const QJsonObject& json);

    QString name;
    QString description;
    QUrl url;
    quint32 sortKey = 0;
};

}  // namespace data

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

namespace data {

// Rules the models share when they read a full load.

// Kept when "isDeleted" is false; a row without the key is not kept.
inline bool isKept(const QJsonObject& row) {
    const QJsonValue v = row.value(QStringLiteral("isDeleted"));
    return v.isBool() && !v.toBool();
}

// The rows in ascending numeric order of `key`; equal keys keep their order.
QList<QJsonObject> sortedBySortKey(const QJsonArray& rows, const QString& key);

}  // namespace data

/*
 * Sorts rows by a numeric key that is read once per row, not again at each comparison.
 */
#include "data/models/RowFilter.h"

#include "data/models/vo/JsonRead.h"

#include <algorithm>

namespace data {

QList<QJsonObject> sortedBySortKey(const QJsonArray& rows, const QString& key) {
    QList<QPair<qint32, QJsonObject>> keyed;
    keyed.reserve(rows.size());
    for (const QJsonValue& v : rows) {
        QJsonObject o = v.toObject();
        // The key is read before the pair takes over the row.
        keyed.append({jsonread::int32(o, key), std::move(o)});
    }
    // Keys 2, 1, 2 come out as 1, then the first 2, then the second.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QJsonObject> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.append(std::move(k.second));
    return out;
}

}  // namespace data

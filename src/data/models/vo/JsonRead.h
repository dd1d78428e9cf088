#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The reading rules of the back-end's records: a missing key gives the empty
// value of its field (false, 0, NaN, no text, an empty list); an integer takes
// the integral part of the number.
namespace jsonread {

// A text, or a number written as decimal text; anything else gives no text.
QString text(const QJsonObject& o, const QString& key);
// The text, or none for a missing key or null.
std::optional<QString> optionalText(const QJsonObject& o, const QString& key);
bool flag(const QJsonObject& o, const QString& key);
qint32 int32(const QJsonObject& o, const QString& key);
quint32 uint32(const QJsonObject& o, const QString& key);
// NaN when missing or not a number.
double real(const QJsonObject& o, const QString& key);
QJsonArray list(const QJsonObject& o, const QString& key);

// The records of a list, one per object in it.
template <class T>
QList<T> records(const QJsonObject& o, const QString& key) {
    QList<T> out;
    for (const QJsonValue& v : list(o, key)) out.append(T(v.toObject()));
    return out;
}

// The first record whose languageId equals `languageId`, or null.
template <class T>
const T* forLanguage(const QList<T>& records, qint64 languageId) {
    for (const T& r : records)
        if (static_cast<qint64>(r.languageId) == languageId) return &r;
    return nullptr;
}

}  // namespace jsonread

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstddef>
#include <optional>

namespace data {

// The reading rules of the back-end's records: a missing key gives the empty
// value of its field (false, 0, NaN, no text, an empty list); an integer takes
// the integral part of the number.
namespace jsonread {

// The key of a field: a literal is looked up as it is, without making a text
// of it (a full load reads some half a million fields).
class Key {
public:
    template <std::size_t N>
    constexpr Key(const char (&key)[N]) : _latin1(key, qsizetype(N - 1)) {}
    Key(const QString& key) : _text(key), _isText(true) {}
    // Where the value stands in `o` (its end when missing), read in place.
    QJsonObject::const_iterator find(const QJsonObject& o) const {
        return _isText ? o.constFind(_text) : o.constFind(_latin1);
    }

private:
    QLatin1StringView _latin1;
    QStringView _text;
    bool _isText = false;
};

// A text, or a number written as decimal text; anything else gives no text.
QString text(const QJsonObject& o, Key key);
// The text, or none for a missing key or null.
std::optional<QString> optionalText(const QJsonObject& o, Key key);
bool flag(const QJsonObject& o, Key key);
qint32 int32(const QJsonObject& o, Key key);
quint32 uint32(const QJsonObject& o, Key key);
// NaN when missing or not a number.
double real(const QJsonObject& o, Key key);
QJsonArray list(const QJsonObject& o, Key key);

// The records of a list, one per object in it.
template <class T>
QList<T> records(const QJsonObject& o, Key key) {
    const QJsonArray items = list(o, key);
    QList<T> out;
    out.reserve(items.size());
    for (const QJsonValue& v : items) out.append(T(v.toObject()));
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

}  // namespace data

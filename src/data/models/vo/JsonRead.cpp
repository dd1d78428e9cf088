/*
 * Reads single fields of a JSON object so that a missing key or a wrong type yields a fallback
 * value instead of an error. All readers look the key up through field; the two integer readers
 * also share integral, then clamp to their own range.
 */
#include "data/models/vo/JsonRead.h"

#include <cmath>
#include <limits>

namespace data {

namespace jsonread {

namespace {
// The value in place, or none; no copy of it is made.
std::optional<QJsonValueConstRef> field(const QJsonObject& o, Key key) {
    const auto it = key.find(o);
    if (it == o.constEnd()) return std::nullopt;
    return *it;
}

// Cuts towards zero: 2.9 gives 2 and -2.9 gives -2. A number sent as text counts as 0.
double integral(const QJsonObject& o, Key key) {
    const auto v = field(o, key);
    if (!v || !v->isDouble()) return 0;
    double d = std::trunc(v->toDouble());
    return std::isfinite(d) ? d : 0;
}
}  // namespace

QString text(const QJsonObject& o, Key key) {
    const auto v = field(o, key);
    if (!v) return {};
    if (v->isString()) return v->toString();
    // 17 digits keep every double distinct and write 1234567 as such; the default of 6 would give
    // "1.23457e+06".
    if (v->isDouble()) return QString::number(v->toDouble(), 'g', 17);
    return {};
}

std::optional<QString> optionalText(const QJsonObject& o, Key key) {
    const auto v = field(o, key);
    if (!v || v->isNull()) return std::nullopt;
    if (v->isString()) return v->toString();
    if (v->isDouble()) return QString::number(v->toDouble(), 'g', 17);
    // Present but neither text nor number, such as true: an empty text, not none.
    return QString();
}

bool flag(const QJsonObject& o, Key key) {
    const auto v = field(o, key);
    return v && v->toBool(false);
}

qint32 int32(const QJsonObject& o, Key key) {
    double d = integral(o, key);
    // Clamped before the cast, which is undefined for a double out of range: 3000000000 gives
    // 2147483647.
    if (d > std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
    if (d < std::numeric_limits<qint32>::min()) return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(d);
}

quint32 uint32(const QJsonObject& o, Key key) {
    double d = integral(o, key);
    if (d <= 0) return 0;
    if (d > std::numeric_limits<quint32>::max()) return std::numeric_limits<quint32>::max();
    return static_cast<quint32>(d);
}

double real(const QJsonObject& o, Key key) {
    const auto v = field(o, key);
    return v && v->isDouble() ? v->toDouble() : std::numeric_limits<double>::quiet_NaN();
}

QJsonArray list(const QJsonObject& o, Key key) {
    const auto v = field(o, key);
    return v ? v->toArray() : QJsonArray();
}

}  // namespace jsonread

}  // namespace data

#include "data/models/vo/JsonRead.h"

#include <cmath>
#include <limits>

namespace jsonread {

namespace {
double integral(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (!v.isDouble()) return 0;
    double d = std::trunc(v.toDouble());
    return std::isfinite(d) ? d : 0;
}
}  // namespace

QString text(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    return {};
}

std::optional<QString> optionalText(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    return text(o, key);
}

bool flag(const QJsonObject& o, const QString& key) {
    return o.value(key).toBool(false);
}

qint32 int32(const QJsonObject& o, const QString& key) {
    double d = integral(o, key);
    if (d > std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
    if (d < std::numeric_limits<qint32>::min()) return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(d);
}

quint32 uint32(const QJsonObject& o, const QString& key) {
    double d = integral(o, key);
    if (d <= 0) return 0;
    if (d > std::numeric_limits<quint32>::max()) return std::numeric_limits<quint32>::max();
    return static_cast<quint32>(d);
}

double real(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    return v.isDouble() ? v.toDouble() : std::numeric_limits<double>::quiet_NaN();
}

QJsonArray list(const QJsonObject& o, const QString& key) {
    return o.value(key).toArray();
}

}  // namespace jsonread

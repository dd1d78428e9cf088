/*
 * Turns the loosely typed values that tasks pass around into text or a yes-or-no answer, and wraps
 * events so that they can travel as such values. Both conversions go by the exact type the variant
 * holds, one branch after another, and leave what no branch claims to a general fallback. JSON
 * text has a helper of its own.
 */
#include "hub/async/Value.h"

#include "hub/async/Error.h"
#include "hub/async/ITask.h"
#include "platform/events/Event.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

using namespace Qt::StringLiterals;

namespace hub {

namespace {
// Objects and arrays need a document around them to be written. A lone text comes back bare,
// without quotes, and a number such as 3 gives "3".
QString jsonText(const QJsonValue& v) {
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    if (v.isNull() || v.isUndefined()) return u"null"_s;
    if (v.isBool()) return v.toBool() ? u"true"_s : u"false"_s;
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    return v.toString();
}
}  // namespace

QString valueText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return u"null"_s;
    if (auto error = asError(value)) return error->toString();
    if (auto task = asTask(value)) return task->toString();
    if (auto event = asEvent(value)) return u"[Event type=\"%1\"]"_s.arg(event->type());
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QJsonValue>()) return jsonText(value.toJsonValue());
    if (type == QMetaType::fromType<QJsonObject>()) return jsonText(value.toJsonObject());
    if (type == QMetaType::fromType<QJsonArray>()) return jsonText(value.toJsonArray());
    if (type == QMetaType::fromType<bool>()) return value.toBool() ? u"true"_s : u"false"_s;
    // Each element goes through valueText again, so nested lists flatten: "a" followed by the list
    // "b", "c" gives "a,b,c". An empty list gives an empty text, not "null".
    if (type == QMetaType::fromType<QVariantList>()) {
        QStringList texts;
        for (const auto& v : value.toList()) texts << valueText(v);
        return texts.join(QLatin1Char(','));
    }
    return value.toString();
}

bool isTruthy(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return false;
    const QMetaType type = value.metaType();
    // The wrapper says nothing by itself, so the JSON kind inside decides. Objects and arrays
    // count as true even when empty.
    if (type == QMetaType::fromType<QJsonValue>()) {
        QJsonValue v = value.toJsonValue();
        if (v.isNull() || v.isUndefined()) return false;
        if (v.isBool()) return v.toBool();
        if (v.isDouble()) return v.toDouble() != 0 && !std::isnan(v.toDouble());
        if (v.isString()) return !v.toString().isEmpty();
        return true;
    }
    if (type == QMetaType::fromType<QString>()) return !value.toString().isEmpty();
    if (type == QMetaType::fromType<bool>()) return value.toBool();
    if (type == QMetaType::fromType<double>() || type == QMetaType::fromType<float>())
        return value.toDouble() != 0 && !std::isnan(value.toDouble());
    const int id = type.id();
    if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt ||
        id == QMetaType::ULongLong)
        return value.toLongLong() != 0;
    return true;
}

QVariant eventValue(const platform::Event& event) {
    // The shared pointer takes over the clone, and copies of the variant then share that one
    // event.
    return QVariant::fromValue(EventPtr(event.clone().release()));
}

EventPtr asEvent(const QVariant& value) {
    // Null for any other type, which lets valueText use the call as a test.
    if (value.metaType() == QMetaType::fromType<EventPtr>()) return value.value<EventPtr>();
    return nullptr;
}

}  // namespace hub

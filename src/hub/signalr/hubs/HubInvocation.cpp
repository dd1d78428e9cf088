#include "hub/signalr/hubs/HubInvocation.h"

#include "hub/async/Value.h"

namespace hub {

QString idText(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17);
    return {};
}

HubResult::HubResult(const QJsonObject& message) {
    id = idText(message.value(QStringLiteral("I")));
    result = message.value(QStringLiteral("R"));
    if (message.contains(QStringLiteral("H")))
        isHubException = isTruthy(QVariant::fromValue(message.value(QStringLiteral("H"))));
    const QJsonValue e = message.value(QStringLiteral("E"));
    if (!e.isUndefined() && !e.isNull())
        error = e.isString() ? e.toString() : valueText(QVariant::fromValue(e));
    errorData = message.value(QStringLiteral("D"));
    if (message.value(QStringLiteral("S")).isObject())
        state = message.value(QStringLiteral("S")).toObject();
}

HubResult HubResult::failed(const QString& error) {
    HubResult r;
    r.error = error;
    return r;
}

}  // namespace hub

/*
 * Reads the server's answer to an invocation from its one-letter wire fields, and builds local
 * failures of the same shape so that callbacks handle both alike.
 */
#include "hub/signalr/hubs/HubInvocation.h"

#include "hub/async/Value.h"

using namespace Qt::StringLiterals;

namespace hub {

QString idText(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17);
    // Other kinds give a null text, which HubConnection treats as no id.
    return {};
}

HubResult::HubResult(const QJsonObject& message) {
    id = idText(message.value(u"I"_s));
    result = message.value(u"R"_s);
    if (message.contains(u"H"_s))
        isHubException = isTruthy(QVariant::fromValue(message.value(u"H"_s)));
    const QJsonValue e = message.value(u"E"_s);
    // A null "E" counts as no error; HubProxy takes an empty error text as success.
    if (!e.isUndefined() && !e.isNull())
        error = e.isString() ? e.toString() : valueText(QVariant::fromValue(e));
    errorData = message.value(u"D"_s);
    if (message.value(u"S"_s).isObject()) state = message.value(u"S"_s).toObject();
}

HubResult HubResult::failed(const QString& error) {
    HubResult r;
    r.error = error;
    return r;
}

}  // namespace hub

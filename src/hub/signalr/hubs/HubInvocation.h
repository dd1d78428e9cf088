#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace hub {

// One call of a hub method.
struct HubInvocation {
    QString callbackId;
    QString hub;
    QString method;
    QJsonArray args;
    QJsonObject state;

    // The record on the wire: "I", "H", "M", "A", "S".
    QJsonObject minify() const {
        return QJsonObject{{QStringLiteral("I"), callbackId},
                           {QStringLiteral("H"), hub},
                           {QStringLiteral("M"), method},
                           {QStringLiteral("A"), args},
                           {QStringLiteral("S"), state}};
    }
};

// The server's answer to one invocation.
struct HubResult {
    HubResult() = default;
    explicit HubResult(const QJsonObject& message);
    // An answer made by the client itself, failing a pending invocation.
    static HubResult failed(const QString& error);

    QString id;
    QJsonValue result;
    bool isHubException = false;
    QString error;
    QJsonValue errorData;
    std::optional<QJsonObject> state;
};

// The id text of an "I" value (the server may send a number).
QString idText(const QJsonValue& value);

}  // namespace hub

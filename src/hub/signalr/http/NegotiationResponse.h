#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

namespace hub {

// The server's answer to the negotiation. Each key becomes the field named by
// the key with a lower-case first letter.
class NegotiationResponse {
public:
    NegotiationResponse() = default;
    explicit NegotiationResponse(const QJsonObject& answer);
    // Raises an error for a text that is not a JSON object.
    static NegotiationResponse fromText(const QString& text);

    QString url;
    QString connectionToken;
    QString connectionId;
    double keepAliveTimeout = 0;   // s
    double disconnectTimeout = 0;  // s
    bool tryWebSockets = false;
    QString protocolVersion;
    double transportConnectTimeout = 0;  // s
    double connectionTimeout = 0;        // s
    double longPollDelay = 0;

    // Every key of the answer under its field name, numbers read as numbers.
    QVariantMap fields;
};

}  // namespace hub

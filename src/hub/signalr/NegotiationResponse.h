#pragma once

#include "platform/runtime/Millis.h"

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
    platform::Seconds keepAliveTimeout{0};
    platform::Seconds disconnectTimeout{0};
    bool tryWebSockets = false;
    QString protocolVersion;
    platform::Seconds transportConnectTimeout{0};
    platform::Seconds connectionTimeout{0};
    double longPollDelay = 0;

    // Every key of the answer under its field name, numbers read as numbers.
    QVariantMap fields;
};

}  // namespace hub

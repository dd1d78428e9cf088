#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace hub {

class IConnection;

// A message batch in its long form.
struct PersistentResponse {
    QString messageId;             // "C"
    QJsonArray messages;           // "M"
    bool initialized = false;      // "S" present
    bool disconnect = false;       // "D" present
    bool shouldReconnect = false;  // "T" present
    double longPollDelay = 0;      // "L"
    QString groupsToken;           // "G"
};

namespace TransportHelpers {
// A URI component as the server expects it (unreserved characters and !'()* stay).
QString encodeURIComponent(const QString& text);
QString createNegotiateUrl(IConnection& connection, const QString& connectionData);
// What to append for the connection's custom query string, given the address so far.
QString appendCustomQueryString(IConnection& connection, const QString& baseUrl);
// Sends the abort request, at most once per run.
void abort(IConnection& connection, const QString& transportName, const QString& connectionData);
// Marks the abort of this run as started.
void completeAbort();
bool abortStarted();
// Takes one text frame apart (see the transport); sets the two flags.
void processResponse(IConnection& connection, const QString& text, bool& shouldReconnect,
                     bool& disconnected);
// The last-active check: false (and the connection stopped) after a stall
// as long as the reconnect window while connected.
bool verifyLastActive(IConnection& connection);
PersistentResponse maximizePersistentResponse(const QJsonObject& minimized);
QJsonObject minimizePersistentResponse(const PersistentResponse& response);
// A JSON value read as a number the way the server's flags are: true 1,
// a numeric text its number, anything else 0.
double readsAs(const QJsonValue& value);
}  // namespace TransportHelpers

}  // namespace hub

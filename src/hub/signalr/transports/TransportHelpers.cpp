/*
 * Builds the addresses of the negotiate and abort requests, sends the abort, and turns incoming
 * frames into calls on the connection. One flag per run is the only state kept here; the rest is
 * read from or written to the connection passed in. processResponse() reports through two flags
 * and leaves it to the caller to act on them. The last two functions convert message batches
 * between single-letter keys and a struct.
 */
#include "hub/signalr/transports/TransportHelpers.h"

#include "hub/async/Value.h"
#include "hub/signalr/IConnection.h"
#include "hub/signalr/tasks/TaskCommands.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace hub {

namespace {
// Whether this run has sent its abort request.
struct AbortState : platform::Single<AbortState> {
    static constexpr const char* kSingletonError = "Singleton - use AbortState.instance";
    bool started = false;
};

// Wall-clock milliseconds since the epoch, which verifyLastActive() compares with the connection's
// lastActiveAt(); both must use the same clock.
double nowMs() {
    return double(platform::Context::current().scheduler().wallNow().toMSecsSinceEpoch());
}

// The hub's address as it goes out: encoded like the socket's connect address,
// so a blank in the path is "%20" in all three.
QString baseAddress(IConnection& connection) {
    return connection.url().toString(QUrl::FullyEncoded);
}
}  // namespace

namespace TransportHelpers {

QString encodeURIComponent(const QString& text) {
    // The text is encoded as UTF-8 bytes: "a b+c" gives "a%20b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!'()*"));
}

// Gives only the part to append, not the whole address. The query "a=1" becomes "?a=1", or "&a=1"
// when the address already has a question mark; a query with its own leading separator is returned
// as it stands.
QString appendCustomQueryString(IConnection& connection, const QString& baseUrl) {
    const QString query = connection.queryString();
    if (query.isEmpty()) return {};
    if (query.startsWith(QLatin1Char('?')) || query.startsWith(QLatin1Char('&'))) return query;
    return (baseUrl.contains(QLatin1Char('?')) ? u"&"_s : u"?"_s) + query;
}

QString createNegotiateUrl(IConnection& connection, const QString& connectionData) {
    // The name is joined on directly, so the hub address must end in a slash. A path "/hub/" with
    // the custom query "a=1" gives "/hub/negotiate?a=1&clientProtocol=" followed by the protocol.
    QString url = baseAddress(connection) + u"negotiate"_s;
    url += appendCustomQueryString(connection, url);
    url += url.contains(QLatin1Char('?')) ? u"&"_s : u"?"_s;
    url += u"clientProtocol="_s + connection.protocol().toString();
    if (!connectionData.isEmpty())
        url += u"&connectionData="_s + encodeURIComponent(connectionData);
    return url;
}

bool abortStarted() {
    return AbortState::instance().started;
}

void completeAbort() {
    AbortState::instance().started = true;
}

void abort(IConnection& connection, const QString& transportName, const QString& connectionData) {
    if (abortStarted()) return;
    // Set before the request goes out, so a failed abort is not repeated. A caller that runs
    // completeAbort() itself suppresses the request altogether.
    completeAbort();
    // The three values are filled in by one arg() call, which does not look for markers in
    // inserted text; chained calls could take the "%20" of an encoded value for a place marker.
    QString url = baseAddress(connection) + u"abort"_s +
                  u"?transport=%1&connectionData=%2&connectionToken=%3"_s.arg(
                      transportName, encodeURIComponent(connectionData),
                      encodeURIComponent(connection.connectionToken()));
    url += appendCustomQueryString(connection, url);
    // Nothing waits for the answer, and a failure changes nothing.
    TaskCommands::postDataToUrl(url, {}, connection.version(), connection.headers());
}

double readsAs(const QJsonValue& value) {
    if (value.isBool()) return value.toBool() ? 1 : 0;
    if (value.isDouble()) return value.toDouble();
    // " 1 " reads as 1 after trimming, while "yes" and an empty text read as 0.
    if (value.isString()) {
        bool ok = false;
        double d = value.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    return 0;
}

void processResponse(IConnection& connection, const QString& text, bool& shouldReconnect,
                     bool& disconnected) {
    // Comes before any parsing, so empty and malformed frames count as messages too.
    connection.markLastMessage();
    // Cleared first, so that the early returns for empty text, a keep-alive or an "I" frame leave
    // both flags false.
    shouldReconnect = false;
    disconnected = false;
    if (text.isEmpty()) {
        connection.log(u"no response"_s);
        return;
    }
    try {
        QJsonParseError error;
        QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            throw Error(u"SyntaxError: "_s + error.errorString());
        if (!doc.isObject()) throw Error(u"A frame that is not a JSON object."_s);
        const QJsonObject frame = doc.object();
        if (frame.isEmpty()) return;  // keep-alive
        if (frame.contains(u"I"_s)) {
            connection.onReceived(frame);
            return;
        }
        // The value counts, not mere presence: 1, true and "1" set the flag, 0 and 2 do not.
        shouldReconnect = readsAs(frame.value(u"T"_s)) == 1;
        disconnected = readsAs(frame.value(u"D"_s)) == 1;
        // A disconnect frame ends here: its groups token, message id and messages are left
        // untouched.
        if (disconnected) return;
        if (frame.contains(u"G"_s)) connection.setGroupsToken(frame.value(u"G"_s).toString());
        const QJsonValue messages = frame.value(u"M"_s);
        if (messages.isArray()) {
            // Stored before the messages are handed out, so the id is already set when their
            // handlers run.
            connection.setMessageId(frame.value(u"C"_s).toString());
            for (const auto& message : messages.toArray()) connection.onReceived(message);
        }
    } catch (...) {
        // An exception thrown by onReceived() also lands here, and the remaining messages of that
        // batch are then not delivered.
        connection.onError(currentFault());
    }
}

bool verifyLastActive(IConnection& connection) {
    // The limit is inclusive: with a window of 30000 ms, a gap of 30000 stops the connection and
    // 29999 does not. In any other state the check passes without comparing times.
    if (connection.state() == ConnectionState::CONNECTED &&
        nowMs() - connection.lastActiveAt() >= connection.reconnectWindow().count()) {
        connection.log(QStringLiteral(
            "There has not been an active server connection for an extended period of time. "
            "Stopping connection."));
        connection.stop();
        return false;
    }
    return true;
}

PersistentResponse maximizePersistentResponse(const QJsonObject& minimized) {
    PersistentResponse r;
    r.messageId = minimized.value(u"C"_s).toString();
    r.messages = minimized.value(u"M"_s).toArray();
    // Presence alone sets these three flags, so even {"S":0} gives initialized as true.
    r.initialized = minimized.contains(u"S"_s);
    r.disconnect = minimized.contains(u"D"_s);
    r.shouldReconnect = minimized.contains(u"T"_s);
    r.longPollDelay = minimized.value(u"L"_s).toDouble();
    r.groupsToken = minimized.value(u"G"_s).toString();
    return r;
}

QJsonObject minimizePersistentResponse(const PersistentResponse& r) {
    QJsonObject o;
    o.insert(u"C"_s, r.messageId);
    o.insert(u"M"_s, r.messages);
    // Flags that are false are left out rather than written as 0, because
    // maximizePersistentResponse() would read a present key as true.
    if (r.initialized) o.insert(u"S"_s, 1);
    if (r.disconnect) o.insert(u"D"_s, 1);
    if (r.shouldReconnect) o.insert(u"T"_s, 1);
    o.insert(u"L"_s, r.longPollDelay);
    if (!r.groupsToken.isEmpty()) o.insert(u"G"_s, r.groupsToken);
    return o;
}

}  // namespace TransportHelpers

}  // namespace hub

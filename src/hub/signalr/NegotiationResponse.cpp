/*
 * Turns the JSON answer of the negotiation into typed fields, tolerating numbers sent as text and
 * keys in either letter case. fromText parses and checks the text, then the constructor walks the
 * keys once, filling both the generic map and the matching typed member. Keys without a typed
 * member survive only in the map.
 */
#include "hub/signalr/NegotiationResponse.h"

#include "hub/async/Error.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace hub {

namespace {
// A value as a number where it reads as one: true 1, false, null and an
// empty text 0, a text of a number that number.
std::optional<double> asNumber(const QJsonValue& v) {
    if (v.isDouble()) return v.toDouble();
    if (v.isBool()) return v.toBool() ? 1.0 : 0.0;
    if (v.isNull()) return 0.0;
    if (v.isString()) {
        QString t = v.toString().trimmed();
        if (t.isEmpty()) return 0.0;
        bool ok = false;
        double d = t.toDouble(&ok);
        // Qt also reads "inf" and "nan" as numbers, so the finite check turns them away.
        if (ok && std::isfinite(d)) return d;
    }
    // Arrays, objects and texts such as "abc" have no number; the caller chooses what that means.
    return std::nullopt;
}

// An unreadable number becomes 0, the same as the default of a missing field.
double number(const QJsonValue& v) {
    return asNumber(v).value_or(0);
}

// Text fields keep their text: a token of digits must not lose its leading zeros.
QString text(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    // 17 significant digits are enough to tell any two doubles apart, and whole numbers stay
    // short: 123 gives "123".
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    if (v.isBool()) return v.toBool() ? u"true"_s : u"false"_s;
    return {};
}
}  // namespace

NegotiationResponse::NegotiationResponse(const QJsonObject& answer) {
    for (auto it = answer.begin(); it != answer.end(); ++it) {
        QString field = it.key();
        // Only the first letter changes: "ConnectionToken" and "connectionToken" meet in one
        // field. QJsonObject goes through its keys in sorted order, capitals first, so the
        // lower-case spelling wins if both are sent.
        if (!field.isEmpty()) field[0] = field[0].toLower();
        auto n = asNumber(it.value());
        // The map prefers numbers: a token "0012" is 12 here but stays "0012" in connectionToken.
        fields.insert(field, n ? QVariant(*n) : it.value().toVariant());
        const QJsonValue& v = it.value();
        if (field == "url")
            url = text(v);
        else if (field == "connectionToken")
            connectionToken = text(v);
        else if (field == "connectionId")
            connectionId = text(v);
        else if (field == "keepAliveTimeout")
            keepAliveTimeout = platform::Seconds(number(v));
        else if (field == "disconnectTimeout")
            disconnectTimeout = platform::Seconds(number(v));
        else if (field == "tryWebSockets")
            tryWebSockets = number(v) != 0;
        else if (field == "protocolVersion")
            protocolVersion = text(v);
        else if (field == "transportConnectTimeout")
            transportConnectTimeout = platform::Seconds(number(v));
        else if (field == "connectionTimeout")
            connectionTimeout = platform::Seconds(number(v));
        else if (field == "longPollDelay")
            longPollDelay = number(v);
    }
}

NegotiationResponse NegotiationResponse::fromText(const QString& text) {
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw Error(u"SyntaxError: "_s + error.errorString());
    // Valid JSON may still be an array, such as [1], which has no keys to read.
    if (!doc.isObject()) throw Error(u"The negotiation answer is not a JSON object."_s);
    return NegotiationResponse(doc.object());
}

}  // namespace hub

/*
 * Converts the arguments of a server call into payloads and hands them to the handler. HubProxy
 * shares makePayload and payloadError for invocation results, so both paths build and report
 * payloads alike.
 */
#include "hub/signalr/hubs/Subscription.h"

#include "hub/async/Value.h"

using namespace Qt::StringLiterals;

namespace hub {

ISignalRObject::~ISignalRObject() = default;

QVariant makePayload(const PayloadClass& type, const QJsonValue& value) {
    if (!type) return QVariant::fromValue(value);
    SignalRObjectPtr payload = type();
    payload->parse(value);
    return QVariant::fromValue(payload);
}

Error payloadError(const QVariant& fault) {
    auto error = asError(fault);
    return Error((error ? error->message() : valueText(fault)) +
                 u"\nError SignalR: $T must be a class that extends SignalRObject."_s);
}

void Subscription::onReceived(const QJsonArray& args) const {
    // ["x"] reaches the handler as one payload, [] as an empty list and ["x","y"] as a list of
    // two.
    if (args.size() == 1) {
        try {
            QVariant payload = makePayload($T, args.first());
            if (received) received(payload);
        } catch (...) {
            throw payloadError(currentFault());
        }
        return;
    }
    QVariantList payloads;
    for (const auto& arg : args) {
        // One bad argument stops the whole call, so the handler does not see a partial list.
        try {
            payloads.append(makePayload($T, arg));
        } catch (...) {
            throw payloadError(currentFault());
        }
    }
    if (received) received(payloads);
}

}  // namespace hub

#pragma once

#include "hub/async/Error.h"
#include "hub/signalr/ISignalRObject.h"

#include <QJsonArray>
#include <QVariant>

#include <functional>

namespace hub {

// The handler of one client method: one argument reaches it as one payload
// (the JSON value itself for the plain class), none or several as a list.
class Subscription {
public:
    using Handler = std::function<void(const QVariant&)>;

    PayloadClass $T;
    Handler received;

    void onReceived(const QJsonArray& args) const;
};

// A payload of the class made from one value: the value itself for the plain
// class, else a new object filled by parse.
QVariant makePayload(const PayloadClass& type, const QJsonValue& value);
// An error of a payload, with the hint on payload classes added.
Error payloadError(const QVariant& fault);

}  // namespace hub

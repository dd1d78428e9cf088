#pragma once

#include <QJsonValue>
#include <QMetaType>

#include <functional>
#include <memory>

namespace hub {

// A payload class: made with no arguments, filled from one decoded JSON value.
class ISignalRObject {
public:
    virtual ~ISignalRObject();
    virtual void parse(const QJsonValue& value) = 0;
};

using SignalRObjectPtr = std::shared_ptr<ISignalRObject>;

// Makes a new payload object; empty for the plain object class, whose
// payloads are the JSON values themselves.
using PayloadClass = std::function<SignalRObjectPtr()>;

template <class T>
PayloadClass payloadClass() {
    return [] { return std::make_shared<T>(); };
}

}  // namespace hub

Q_DECLARE_METATYPE(hub::SignalRObjectPtr)

/*
 * Defines the events by which a connection tells listeners of its life cycle, its errors and its
 * messages. The base class carries just a type string and an optional callback; the derived
 * classes add the data of one kind of notice. The type is passed in by whoever creates the event
 * and is not checked against the class, so the two must be paired correctly for a listener that
 * casts by type.
 */
#pragma once

#include "hub/async/Error.h"
#include "hub/signalr/ConnectionState.h"

#include "platform/events/Event.h"

#include <QJsonValue>
#include <QVariant>

#include <functional>

namespace hub {

// Notices of a hub connection.
class SignalREvent : public platform::Event {
public:
    static inline const QString START = QStringLiteral("signalR_onStart");
    static inline const QString STARTING = QStringLiteral("signalR_onStarting");
    static inline const QString RECEIVED = QStringLiteral("signalR_onReceived");
    static inline const QString ERROR = QStringLiteral("signalR_onError");
    static inline const QString CONNECTION_SLOW = QStringLiteral("signalR_onConnectionSlow");
    static inline const QString RECONNECTING = QStringLiteral("signalR_onReconnecting");
    static inline const QString RECONNECTED = QStringLiteral("signalR_onReconnected");
    static inline const QString STATE_CHANGED = QStringLiteral("signalR_onStateChanged");
    static inline const QString DISCONNECTED = QStringLiteral("signalR_onDisconnected");
    static inline const QString CLOSED = QStringLiteral("signalR_onClosed");
    // Unlike the others this text has no "on", so use the constants and do not build the names.
    static inline const QString CONNECTED = QStringLiteral("signalR_connected");

    explicit SignalREvent(QString type, std::function<void()> callback = {}, bool bubbles = false,
                          bool cancellable = false)
        : Event(std::move(type), bubbles, cancellable), callback(std::move(callback)) {}
    // Copies the event with its full class. A derived class that adds fields needs its own
    // override, or the copy would lose them.
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<SignalREvent>(*this);
    }
    // Carried, never read.
    std::function<void()> callback;
};

// Tells of a change from one connection state to another; both ends are given, so a listener need
// not remember the earlier one.
class SignalRStateChangedEvent : public SignalREvent {
public:
    SignalRStateChangedEvent(QString type, const ConnectionState* oldState,
                             const ConnectionState* newState)
        : SignalREvent(std::move(type)), oldState(oldState), newState(newState) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<SignalRStateChangedEvent>(*this);
    }
    // Not owned: the states must outlive the event and its clones, which copy just the pointers.
    const ConnectionState* oldState;
    const ConnectionState* newState;
};

// `message` is the error (a fault value, see Error.h).
class SignalRErrorEvent : public SignalREvent {
public:
    SignalRErrorEvent(QString type, QVariant message)
        : SignalREvent(std::move(type)), message(std::move(message)) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<SignalRErrorEvent>(*this);
    }
    QVariant message;
};

// Carries a received JSON message. MessageReceivedTask waits for an event of type RECEIVED to know
// that its message has been handled.
class SignalRReceivedEvent : public SignalREvent {
public:
    SignalRReceivedEvent(QString type, QJsonValue message)
        : SignalREvent(std::move(type)), message(std::move(message)) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<SignalRReceivedEvent>(*this);
    }
    QJsonValue message;
};

}  // namespace hub

#pragma once

#include "platform/events/EventDispatcher.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace platform::device {

// What a native extension reports on its own: a code and a level.
class StatusEvent : public Event {
public:
    static inline const QString STATUS = QStringLiteral("status");

    StatusEvent(QString code, QString level)
        : Event(STATUS), code(std::move(code)), level(std::move(level)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<StatusEvent>(*this); }

    QString code;
    QString level;
};

// One context of a native extension: named calls with plain values in and out,
// and status events dispatched on the context, on the event thread.
class ExtensionContext : public EventDispatcher {
public:
    // The call's result; an invalid value for a call the extension does not know.
    virtual QVariant call(const QString& functionName, const QVariantList& args = {}) = 0;
    // Ends the context: no status event follows.
    virtual void dispose() = 0;
};

// The native extensions of a run, held by the Context (PortSet::extensions).
class ExtensionPort {
public:
    virtual ~ExtensionPort() = default;
    // None when the device has no such extension or context type.
    virtual std::shared_ptr<ExtensionContext> createExtensionContext(
        const QString& extensionId, const QString& contextType) = 0;
};

}  // namespace platform::device

#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace platform {
class Event;
}

namespace hub {

// Notices kept as task results or faults.
using EventPtr = std::shared_ptr<platform::Event>;

// The text of a task's result or fault: an error's text form, a task's text
// form, JSON as compact text, lists joined by ",", none as "null".
QString valueText(const QVariant& value);

// A value is truthy unless it is none, null, false, 0, NaN or an empty text.
bool isTruthy(const QVariant& value);

// A notice as a value (copied, so it outlives its dispatch).
QVariant eventValue(const platform::Event& event);
EventPtr asEvent(const QVariant& value);

}  // namespace hub

Q_DECLARE_METATYPE(hub::EventPtr)

/*
 * Constructs an event from its type and flags; propagation state starts clear.
 */
#include "platform/events/Event.h"

namespace platform {

Event::Event(QString type, bool bubbles, bool cancelable)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable) {}

Event::~Event() = default;

}  // namespace platform

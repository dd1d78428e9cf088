#include "platform/events/Event.h"

namespace platform {

Event::Event(QString type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

Event::~Event() = default;

}  // namespace platform

#pragma once

#include <QString>

#include <memory>

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// An event as display events have it: a type text, whether it bubbles, the
// target and current target, the phase, and the two ways to stop it.
class Event {
public:
    explicit Event(QString type, bool bubbles = false, bool cancelable = false);
    virtual ~Event();
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const QString& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    EventPhase eventPhase() const { return _phase; }

    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
    bool isPropagationStopped() const { return _stopped; }
    bool isImmediatePropagationStopped() const { return _stoppedNow; }
    void preventDefault() {
        if (_cancelable) _prevented = true;
    }
    bool isDefaultPrevented() const { return _prevented; }

    // A copy for a re-dispatch; subclasses with payloads override it.
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

private:
    friend class EventDispatcher;
    QString _type;
    bool _bubbles;
    bool _cancelable;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    EventPhase _phase = EventPhase::None;
    bool _stopped = false;
    bool _stoppedNow = false;
    bool _prevented = false;
};

}  // namespace platform

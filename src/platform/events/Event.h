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

    const QString& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool isPropagationStopped() const { return stopped_; }
    bool isImmediatePropagationStopped() const { return stoppedNow_; }
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }

    // A copy for a re-dispatch; subclasses with payloads override it.
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

private:
    friend class EventDispatcher;
    QString type_;
    bool bubbles_;
    bool cancelable_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
};

}  // namespace platform

#pragma once

#include "platform/events/Event.h"
#include "platform/runtime/Scope.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using Listener = std::function<void(Event&)>;

class EventDispatcher;
struct DispatcherAlive {};

// Names one registered listener. Removing by handle is the only way to remove;
// a handle outliving its dispatcher removes nothing.
class ListenerHandle {
public:
    ListenerHandle() = default;
    void remove();
    bool active() const;
    explicit operator bool() const { return active(); }

private:
    friend class EventDispatcher;
    ListenerHandle(std::weak_ptr<DispatcherAlive> alive, EventDispatcher* owner, std::uint64_t id)
        : _alive(std::move(alive)), _owner(owner), _id(id) {}
    std::weak_ptr<DispatcherAlive> _alive;
    EventDispatcher* _owner = nullptr;
    std::uint64_t _id = 0;
};

// Listeners per type, called in registration order (higher priority first).
// A listener added during a dispatch is not called in that dispatch; one removed
// during a dispatch is not called after its removal. On display objects the
// event runs capture, target and bubble phases along the parent chain.
class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerHandle addEventListener(const QString& type, Listener listener, bool useCapture = false,
                                    int priority = 0);
    // A listener of a subclass of Event; events of another class are passed over.
    template <class E, class F>
    ListenerHandle on(const QString& type, F&& fn, bool useCapture = false, int priority = 0) {
        return addEventListener(
            type,
            [fn = std::forward<F>(fn)](Event& e) mutable {
                if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
            },
            useCapture, priority);
    }
    // The same, tied to an owner's scope: removed when the scope goes. The
    // handle still removes it earlier.
    ListenerHandle addEventListener(Scope& scope, const QString& type, Listener listener,
                                    bool useCapture = false, int priority = 0);
    template <class E, class F>
    ListenerHandle on(Scope& scope, const QString& type, F&& fn, bool useCapture = false,
                      int priority = 0) {
        return addEventListener(
            scope, type,
            [fn = std::forward<F>(fn)](Event& e) mutable {
                if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
            },
            useCapture, priority);
    }
    void removeEventListener(const ListenerHandle& handle);
    bool hasEventListener(const QString& type) const;
    // Whether this object or an ancestor listens (display objects).
    virtual bool willTrigger(const QString& type) const { return hasEventListener(type); }
    std::size_t listenerCount() const;
    void removeAllListeners();

    // Returns false when a listener prevented the default.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    bool dispatchEvent(const QString& type, bool bubbles = false) {
        Event e(type, bubbles);
        return dispatchEvent(e);
    }

    // Listeners across all dispatchers alive (for leak checks).
    static std::int64_t liveListenerCount();

protected:
    // Expires when this object is destroyed; lets code check after calling out.
    std::weak_ptr<DispatcherAlive> aliveToken() const { return _alive; }
    // Runs the phases along `ancestors` (nearest parent first, root last).
    bool dispatchAlong(Event& event, const std::vector<EventDispatcher*>& ancestors);
    // Called after the listeners of `type` changed (one added or removed); lets a
    // subclass start or stop work that only matters while someone listens.
    virtual void listenersChanged(const QString& type) {}

private:
    friend class ListenerHandle;
    struct Entry {
        std::uint64_t id;
        Listener fn;
        bool capture;
        int priority;
        bool removed = false;
    };
    void invoke(Event& event, EventPhase phase);
    bool removeById(std::uint64_t id);

    QHash<QString, std::vector<std::shared_ptr<Entry>>> _listeners;
    std::shared_ptr<DispatcherAlive> _alive;
    std::uint64_t _nextId = 1;
};

// Ties a handle from an unscoped addEventListener to a scope.
Scope& operator+=(Scope& scope, ListenerHandle handle);
// The listeners' scope is the one owner scope.
using ListenerScope = Scope;

}  // namespace platform

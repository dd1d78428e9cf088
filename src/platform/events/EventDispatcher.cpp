/*
 * Keeps listeners in a table by type and runs them through the capture, target and bubble phases.
 * Listeners may add or remove listeners, or destroy a dispatcher, while an event is under way. The
 * code therefore iterates over copies, flags removed entries and checks a weak token before
 * touching a dispatcher again. Handles use the same token and an id, so they hold no ownership.
 */
#include "platform/events/EventDispatcher.h"

#include <QStringList>

#include <algorithm>
#include <atomic>

namespace platform {

namespace {
// Counts registrations, not closures: it drops on removal even while a running dispatch still
// holds the entry.
std::int64_t g_liveListeners = 0;
}

// The token is tested first because the owner pointer dangles once the dispatcher is gone. Ids are
// not reused within a dispatcher, so removing through a second copy of the handle finds nothing.
void ListenerHandle::remove() {
    if (_alive.expired() || !_owner) return;
    _owner->removeById(_id);
    _owner = nullptr;
}

bool ListenerHandle::active() const {
    if (_alive.expired() || !_owner) return false;
    for (const auto& list : _owner->_listeners)
        for (const auto& e : list)
            if (e->id == _id && !e->removed) return true;
    return false;
}

EventDispatcher::EventDispatcher() : _alive(std::make_shared<DispatcherAlive>()) {}

// The token is still valid here, so handles released by dying closures may look into the table and
// find it empty. A subclass's listenersChanged is no longer reached from a base destructor.
EventDispatcher::~EventDispatcher() {
    removeAllListeners();
}

ListenerHandle EventDispatcher::addEventListener(const QString& type, Listener listener,
                                                 bool useCapture, int priority) {
    auto entry =
        std::make_shared<Entry>(Entry{_nextId++, std::move(listener), useCapture, priority});
    auto& list = _listeners[type];
    // Stable by priority: a new listener goes after every one of equal or higher priority.
    auto pos = std::find_if(list.begin(), list.end(),
                            [priority](const auto& e) { return e->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes between 5 and 0, and a new 0 goes last.
    list.insert(pos, entry);
    ++g_liveListeners;
    ListenerHandle handle(_alive, this, entry->id);
    listenersChanged(type);
    return handle;
}

ListenerHandle EventDispatcher::addEventListener(Scope& scope, const QString& type,
                                                 Listener listener, bool useCapture, int priority) {
    ListenerHandle handle =
        addEventListener(type, scope.guard(std::move(listener)), useCapture, priority);
    scope += handle;
    return handle;
}

Scope& operator+=(Scope& scope, ListenerHandle handle) {
    // The closures hold their own copies of the handle; the second one reports when the listener
    // has already gone by another way.
    scope.tie([handle]() mutable { handle.remove(); }, [handle] { return !handle.active(); });
    return scope;
}

void EventDispatcher::removeEventListener(const ListenerHandle& handle) {
    if (handle._owner == this && !handle._alive.expired()) removeById(handle._id);
}

bool EventDispatcher::removeById(std::uint64_t id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
        auto& list = it.value();
        for (auto e = list.begin(); e != list.end(); ++e) {
            if ((*e)->id == id) {
                // The listener goes only once the table is whole again: its
                // closure may end a registration of this dispatcher (a scope
                // it holds) as it goes.
                std::shared_ptr<Entry> gone = std::move(*e);
                gone->removed = true;
                list.erase(e);
                --g_liveListeners;
                // Copied because erasing the table entry destroys the key, and the notice below
                // still needs it.
                QString type = it.key();
                if (list.empty()) _listeners.erase(it);
                listenersChanged(type);
                return true;
            }
        }
    }
    return false;
}

void EventDispatcher::removeAllListeners() {
    // Taken out first, as in removeById: a closure that goes may remove
    // another listener of this dispatcher, which is then gone already.
    auto listeners = std::move(_listeners);
    _listeners.clear();
    QStringList types = listeners.keys();
    for (auto& list : listeners)
        for (auto& e : list) {
            e->removed = true;
            --g_liveListeners;
        }
    listeners.clear();
    for (const auto& type : types) listenersChanged(type);
}

bool EventDispatcher::hasEventListener(const QString& type) const {
    auto it = _listeners.find(type);
    return it != _listeners.end() && !it->empty();
}

std::size_t EventDispatcher::listenerCount() const {
    std::size_t n = 0;
    for (const auto& list : _listeners) n += list.size();
    return n;
}

std::int64_t EventDispatcher::liveListenerCount() {
    return g_liveListeners;
}

void EventDispatcher::invoke(Event& event, EventPhase phase) {
    auto it = _listeners.find(event.type());
    if (it == _listeners.end()) return;
    // The copy also shares ownership of the entries, so a listener that removes itself does not
    // destroy its closure while it runs.
    auto snapshot = it.value();  // listeners added now wait for the next dispatch
    std::weak_ptr<DispatcherAlive> alive = _alive;
    event._currentTarget = this;
    event._phase = phase;
    for (auto& entry : snapshot) {
        // Checked before each call, as the previous listener may have destroyed this object; from
        // there on only locals and the event are touched.
        if (alive.expired()) return;
        if (entry->removed) continue;
        // Capture listeners run only in the capture phase, and the others at the target or while
        // bubbling. The target's own capture listeners are thus not called.
        bool wanted =
            phase == EventPhase::AtTarget || (phase == EventPhase::Capturing) == entry->capture;
        if (phase == EventPhase::AtTarget && entry->capture) wanted = false;
        if (!wanted) continue;
        entry->fn(event);
        // A plain stopPropagation still lets the remaining listeners of this dispatcher run.
        if (event._stoppedNow) return;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    return dispatchAlong(event, {});
}

bool EventDispatcher::dispatchAlong(Event& event, const std::vector<EventDispatcher*>& ancestors) {
    event._target = this;
    event._stopped = event._stoppedNow = false;
    std::weak_ptr<DispatcherAlive> self = _alive;  // a listener may destroy this object
    std::vector<std::weak_ptr<DispatcherAlive>> guards;
    guards.reserve(ancestors.size());
    // Tokens are taken before any listener runs, while every ancestor pointer is still good.
    for (auto* a : ancestors) guards.push_back(a->_alive);

    // Ancestors come nearest first, so with parent and root capture visits index 1, then 0, and
    // bubbling goes 0, then 1.
    for (std::size_t i = ancestors.size(); i-- > 0 && !event._stopped;) {
        if (guards[i].expired()) continue;
        ancestors[i]->invoke(event, EventPhase::Capturing);
    }
    if (!event._stopped && !self.expired()) invoke(event, EventPhase::AtTarget);
    if (event._bubbles) {
        for (std::size_t i = 0; i < ancestors.size() && !event._stopped; ++i) {
            if (guards[i].expired()) continue;
            ancestors[i]->invoke(event, EventPhase::Bubbling);
        }
    }
    event._currentTarget = nullptr;
    event._phase = EventPhase::None;
    return !event._prevented;
}

}  // namespace platform

#include "platform/events/EventDispatcher.h"

#include <QStringList>

#include <algorithm>
#include <atomic>

namespace platform {

namespace {
std::int64_t g_liveListeners = 0;
}

void ListenerHandle::remove() {
    if (alive_.expired() || !owner_) return;
    owner_->removeById(id_);
    owner_ = nullptr;
}

bool ListenerHandle::active() const {
    if (alive_.expired() || !owner_) return false;
    for (const auto& list : owner_->listeners_)
        for (const auto& e : list)
            if (e->id == id_ && !e->removed) return true;
    return false;
}

EventDispatcher::EventDispatcher() : alive_(std::make_shared<DispatcherAlive>()) {}

EventDispatcher::~EventDispatcher() {
    removeAllListeners();
}

ListenerHandle EventDispatcher::addEventListener(const QString& type, Listener listener,
                                                 bool useCapture, int priority) {
    auto entry =
        std::make_shared<Entry>(Entry{nextId_++, std::move(listener), useCapture, priority});
    auto& list = listeners_[type];
    // Stable by priority: a new listener goes after every one of equal or higher priority.
    auto pos = std::find_if(list.begin(), list.end(),
                            [priority](const auto& e) { return e->priority < priority; });
    list.insert(pos, entry);
    ++g_liveListeners;
    ListenerHandle handle(alive_, this, entry->id);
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
    scope.tie([handle]() mutable { handle.remove(); }, [handle] { return !handle.active(); });
    return scope;
}

void EventDispatcher::removeEventListener(const ListenerHandle& handle) {
    if (handle.owner_ == this && !handle.alive_.expired()) removeById(handle.id_);
}

bool EventDispatcher::removeById(std::uint64_t id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        auto& list = it.value();
        for (auto e = list.begin(); e != list.end(); ++e) {
            if ((*e)->id == id) {
                (*e)->removed = true;
                list.erase(e);
                --g_liveListeners;
                QString type = it.key();
                if (list.empty()) listeners_.erase(it);
                listenersChanged(type);
                return true;
            }
        }
    }
    return false;
}

void EventDispatcher::removeAllListeners() {
    QStringList types = listeners_.keys();
    for (auto& list : listeners_)
        for (auto& e : list) {
            e->removed = true;
            --g_liveListeners;
        }
    listeners_.clear();
    for (const auto& type : types) listenersChanged(type);
}

bool EventDispatcher::hasEventListener(const QString& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->empty();
}

std::size_t EventDispatcher::listenerCount() const {
    std::size_t n = 0;
    for (const auto& list : listeners_) n += list.size();
    return n;
}

std::int64_t EventDispatcher::liveListenerCount() {
    return g_liveListeners;
}

void EventDispatcher::invoke(Event& event, EventPhase phase) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    auto snapshot = it.value();  // listeners added now wait for the next dispatch
    std::weak_ptr<DispatcherAlive> alive = alive_;
    event.currentTarget_ = this;
    event.phase_ = phase;
    for (auto& entry : snapshot) {
        if (alive.expired()) return;
        if (entry->removed) continue;
        bool wanted =
            phase == EventPhase::AtTarget || (phase == EventPhase::Capturing) == entry->capture;
        if (phase == EventPhase::AtTarget && entry->capture) wanted = false;
        if (!wanted) continue;
        entry->fn(event);
        if (event.stoppedNow_) return;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    return dispatchAlong(event, {});
}

bool EventDispatcher::dispatchAlong(Event& event, const std::vector<EventDispatcher*>& ancestors) {
    event.target_ = this;
    event.stopped_ = event.stoppedNow_ = false;
    std::weak_ptr<DispatcherAlive> self = alive_;  // a listener may destroy this object
    std::vector<std::weak_ptr<DispatcherAlive>> guards;
    guards.reserve(ancestors.size());
    for (auto* a : ancestors) guards.push_back(a->alive_);

    for (std::size_t i = ancestors.size(); i-- > 0 && !event.stopped_;) {
        if (guards[i].expired()) continue;
        ancestors[i]->invoke(event, EventPhase::Capturing);
    }
    if (!event.stopped_ && !self.expired()) invoke(event, EventPhase::AtTarget);
    if (event.bubbles_) {
        for (std::size_t i = 0; i < ancestors.size() && !event.stopped_; ++i) {
            if (guards[i].expired()) continue;
            ancestors[i]->invoke(event, EventPhase::Bubbling);
        }
    }
    event.currentTarget_ = nullptr;
    event.phase_ = EventPhase::None;
    return !event.prevented_;
}

}  // namespace platform

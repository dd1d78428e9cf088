/*
 * Keeps a stack of contexts through g_current and _previous, so contexts must be destroyed in the
 * reverse order of their making. Single instances find the current context by themselves to
 * register and unregister.
 */
#include "platform/runtime/Context.h"

#include "platform/runtime/Scheduler.h"

#include <cstdio>

namespace platform {

namespace {
Context* g_current = nullptr;
}

Context::Context(std::unique_ptr<Scheduler> scheduler, std::uint32_t seed)
    : _previous(g_current), _scheduler(std::move(scheduler)), _random(seed) {
    if (!_scheduler) _scheduler = std::make_unique<Scheduler>(Scheduler::Clock::Virtual);
    g_current = this;
}

Context::~Context() {
    // Runs while this context is still current and its ports are set, because ~Single unregisters
    // through Context::current() and a destructor may still use a port.
    dropSingles();
    _ports.clear();
    g_current = _previous;
}

Context& Context::current() {
    if (!g_current) throw std::logic_error("no platform::Context is current");
    return *g_current;
}

bool Context::hasCurrent() {
    return g_current != nullptr;
}

void Context::registerSingle(std::type_index key, void* object, const char* errorText) {
    auto it = _singles.find(key);
    if (it != _singles.end() && it->second != object) throw std::logic_error(errorText);
    _singles[key] = object;
}

void Context::unregisterSingle(std::type_index key, void* object) {
    auto it = _singles.find(key);
    if (it != _singles.end() && it->second == object) _singles.erase(it);
}

void Context::dropSingles() {
    while (!_owned.empty()) {
        // Taken out of the vector first, so the vector is consistent if the destructor reaches
        // back into this context. An instance that another one creates in its constructor is
        // stored earlier and so outlives it.
        auto last = std::move(_owned.back());
        _owned.pop_back();
        last.reset();
    }
}

QString Context::setting(const QString& name, const QString& fallback) const {
    auto it = _settings.find(name);
    return it == _settings.end() ? fallback : it.value();
}

double Context::randomUnit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random);
}

void Context::appendLog(const QString& line, bool toStderr) {
    _log.append(line);
    if (toStderr && _logToStderr) {
        QByteArray bytes = line.toUtf8();
        std::fprintf(stderr, "%s\n", bytes.constData());
    }
}

}  // namespace platform

#include "platform/runtime/Context.h"

#include "platform/runtime/Scheduler.h"

#include <cstdio>

namespace platform {

namespace {
Context* g_current = nullptr;
}

Context::Context(std::unique_ptr<Scheduler> scheduler, std::uint32_t seed)
    : previous_(g_current), scheduler_(std::move(scheduler)), random_(seed) {
    if (!scheduler_) scheduler_ = std::make_unique<Scheduler>(Scheduler::Clock::Virtual);
    g_current = this;
}

Context::~Context() {
    dropSingles();
    ports_.clear();
    g_current = previous_;
}

Context& Context::current() {
    if (!g_current) throw std::logic_error("no platform::Context is current");
    return *g_current;
}

bool Context::hasCurrent() {
    return g_current != nullptr;
}

void Context::registerSingle(std::type_index key, void* object, const char* errorText) {
    auto it = singles_.find(key);
    if (it != singles_.end() && it->second != object) throw std::logic_error(errorText);
    singles_[key] = object;
}

void Context::unregisterSingle(std::type_index key, void* object) {
    auto it = singles_.find(key);
    if (it != singles_.end() && it->second == object) singles_.erase(it);
}

void Context::dropSingles() {
    while (!owned_.empty()) {
        auto last = std::move(owned_.back());
        owned_.pop_back();
        last.reset();
    }
}

QString Context::setting(const QString& name, const QString& fallback) const {
    auto it = settings_.find(name);
    return it == settings_.end() ? fallback : it.value();
}

double Context::randomUnit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

void Context::appendLog(const QString& line) {
    log_.append(line);
    if (logToStderr_) {
        QByteArray bytes = line.toUtf8();
        std::fprintf(stderr, "%s\n", bytes.constData());
    }
}

}  // namespace platform

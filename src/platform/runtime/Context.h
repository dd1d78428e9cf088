#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Scheduler;
template <class T>
class Single;

// Everything one run of the kiosk owns: the scheduler, the ports to the outside,
// the settings, the random generator, the debug log and the single instances.
// The app makes one; each test makes its own, so no state leaks between tests.
// Making a Context makes it current; destroying it restores the one before.
class Context {
public:
    explicit Context(std::unique_ptr<Scheduler> scheduler, std::uint32_t seed = 1);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& current();
    static bool hasCurrent();

    Scheduler& scheduler() { return *_scheduler; }

    // Ports are interfaces of the layers above (net, io, device); each is set
    // once by the composition root or the test.
    template <class T>
    void setPort(std::shared_ptr<T> port) {
        _ports[std::type_index(typeid(T))] = std::move(port);
    }
    template <class T>
    T* findPort() const {
        auto it = _ports.find(std::type_index(typeid(T)));
        return it == _ports.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T& port() const {
        if (T* p = findPort<T>()) return *p;
        throw std::logic_error(std::string("no port set for ") + typeid(T).name());
    }

    // Single instances: `single<T>()` returns the run's one T, making it on first
    // use. A T registers itself on construction (see Single) so that a second
    // construction fails with the class's own "Singleton…" text.
    template <class T>
    T& single() {
        auto key = std::type_index(typeid(T));
        auto it = _singles.find(key);
        if (it != _singles.end()) return *fromSingle<T>(it->second);
        auto owned = std::make_shared<T>();
        _owned.push_back(owned);
        return *owned;
    }
    template <class T>
    T* findSingle() const {
        auto it = _singles.find(std::type_index(typeid(T)));
        return it == _singles.end() ? nullptr : fromSingle<T>(it->second);
    }
    // How many single instances the run holds now.
    std::size_t singleCount() const { return _singles.size(); }
    void registerSingle(std::type_index key, void* object, const char* errorText);
    void unregisterSingle(std::type_index key, void* object);
    // Destroys every single instance, newest first (a reset of the run's state).
    void dropSingles();

    // Settings of the run: name -> text, from the command line or a test.
    QString setting(const QString& name, const QString& fallback = {}) const;
    bool hasSetting(const QString& name) const { return _settings.contains(name); }
    void setSetting(const QString& name, const QString& value) { _settings[name] = value; }
    const QHash<QString, QString>& settings() const { return _settings; }

    std::mt19937& random() { return _random; }
    // A uniform number in [0, 1).
    double randomUnit();

    // The debug log of this run; a line also goes to stderr when `toStderr` (its
    // area is on) unless stderr is muted.
    void appendLog(const QString& line, bool toStderr = true);
    const QStringList& logLines() const { return _log; }
    void clearLog() { _log.clear(); }
    void setLogToStderr(bool on) { _logToStderr = on; }

private:
    // Singles register their Single<T> part: T is not yet (or no longer) whole
    // while the base runs, so the cast to T waits until T is in use.
    template <class T>
    static T* fromSingle(void* single) {
        return static_cast<T*>(static_cast<Single<T>*>(single));
    }

    Context* _previous;
    std::unique_ptr<Scheduler> _scheduler;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _ports;
    std::unordered_map<std::type_index, void*> _singles;
    std::vector<std::shared_ptr<void>> _owned;
    QHash<QString, QString> _settings;
    std::mt19937 _random;
    QStringList _log;
    bool _logToStderr = true;
};

// Base of a single instance: registers on construction, unregisters on
// destruction. T names its error text in `static constexpr const char*
// kSingletonError`.
template <class T>
class Single {
protected:
    Single() {
        Context::current().registerSingle(std::type_index(typeid(T)), this, T::kSingletonError);
    }
    ~Single() {
        if (Context::hasCurrent())
            Context::current().unregisterSingle(std::type_index(typeid(T)), this);
    }

public:
    static T& instance() { return Context::current().single<T>(); }
};

}  // namespace platform

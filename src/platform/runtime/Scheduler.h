#pragma once

#include "platform/runtime/Millis.h"

#include <QDateTime>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

class QTimer;

namespace platform {

class Scope;

using TaskId = std::uint64_t;

// The one queue of due work of a run: timers, deferred calls, frame ticks and the
// completions of outside work. On real time a QTimer wakes it; on virtual time
// `advance` runs everything that falls due, in time order. Items due at the same
// time run in the order they were scheduled, frames included.
class Scheduler {
public:
    enum class Clock { Real, Virtual };

    explicit Scheduler(Clock clock = Clock::Virtual, int frameRate = 60);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Clock clock() const { return _clock; }

    // Milliseconds since the scheduler was made (virtual or monotonic).
    double now() const;
    // The date of now; in virtual time it starts at a fixed date and moves with now().
    QDateTime wallNow() const;
    void setWallNow(const QDateTime& wall);

    // A one-shot call after the delay (0: on a later turn, after what is already due).
    TaskId callLater(Millis delay, std::function<void()> fn);
    TaskId defer(std::function<void()> fn) { return callLater(Millis(0), std::move(fn)); }
    // A repeating call every interval, the first after one interval.
    TaskId callEvery(Millis interval, std::function<void()> fn);
    void cancel(TaskId id);
    bool isPending(TaskId id) const;
    // The same calls tied to an owner's scope: cancelled when the scope goes.
    TaskId callLater(Scope& scope, Millis delay, std::function<void()> fn);
    TaskId defer(Scope& scope, std::function<void()> fn) {
        return callLater(scope, Millis(0), std::move(fn));
    }
    TaskId callEvery(Scope& scope, Millis interval, std::function<void()> fn);

    // Frame ticks: every listener is called once per frame while it is registered.
    // Frames only run while someone listens, so an idle screen costs nothing.
    TaskId onFrame(std::function<void()> fn);
    // A frame listener tied to an owner's scope: removed when the scope goes.
    TaskId onFrame(Scope& scope, std::function<void()> fn);
    void removeFrame(TaskId id);
    bool hasFrame(TaskId id) const;
    int frameRate() const { return _frameRate; }
    void setFrameRate(int fps);
    Millis frameInterval() const { return Millis(1000.0 / _frameRate); }
    std::uint64_t frameCount() const { return _frameCount; }

    // Virtual time: run everything due within the span, then set now() to its end.
    void advance(Millis span);
    // Run what is due now without moving time (both clocks).
    void runDue();
    // Virtual time: advance frame by frame (or by step) until pred() holds or max passed.
    bool advanceUntil(const std::function<bool()>& pred, Millis max, Millis step = Millis(0));

    // Number of queued one-shot and repeating calls (frames not counted).
    std::size_t pendingCount() const { return _live.size(); }
    // Number of registered frame listeners.
    std::size_t frameListenerCount() const { return _frameListeners.size(); }

    // Real time: blocks in a local Qt event loop until pred() holds or max
    // passed (for integration tests). Virtual time: advanceUntil.
    bool waitFor(const std::function<bool()>& pred, Millis max);

private:
    struct Item {
        double due;
        std::uint64_t seq;
        TaskId id;
        bool operator>(const Item& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct Entry {
        std::function<void()> fn;
        double interval = -1;  // < 0: one-shot
    };

    void push(TaskId id, double due);
    void tieTask(Scope& scope, TaskId id);
    bool runOne(double limit);
    void scheduleFrame();
    void runFrame();
    void rearm();

    Clock _clock;
    int _frameRate;
    double _virtualNow = 0;
    std::chrono::milliseconds _wallBase{0};  // the date of now() == 0, since the epoch
    std::uint64_t _seq = 0;
    TaskId _nextId = 1;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> _queue;
    std::unordered_map<TaskId, Entry> _live;
    std::vector<std::pair<TaskId, std::shared_ptr<std::function<void()>>>> _frameListeners;
    TaskId _frameTask = 0;
    double _nextFrameDue = 0;
    std::uint64_t _frameCount = 0;
    std::unique_ptr<QTimer> _wake;
    std::chrono::milliseconds _realStart{0};
    bool _running = false;
    // Expires with the scheduler, so a scope that outlives it ends nothing here.
    std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace platform

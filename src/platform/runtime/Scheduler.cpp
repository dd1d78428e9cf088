/*
 * Keeps due times in a priority queue and the callbacks in _live, joined by task id. Each run,
 * whether from advance(), runDue() or the QTimer, goes through runOne(), which takes the earliest
 * item and skips ids no longer in _live. Frames are ordinary one-shot tasks that schedule their
 * successor while listeners remain. On the real clock rearm() sets the QTimer for the next live
 * item; on the virtual clock time moves only when the scheduler is advanced.
 */
#include "platform/runtime/Scheduler.h"

#include "platform/runtime/Scope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// One timer serves the whole process and starts at the first call, so a scheduler subtracts its
// own _realStart.
std::chrono::milliseconds monotonic() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return std::chrono::milliseconds(timer.elapsed());
}
// Virtual runs start on a fixed, ordinary day so that dates in tests repeat.
const std::chrono::milliseconds kVirtualEpoch(
    QDateTime(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
}  // namespace

Scheduler::Scheduler(Clock clock, int frameRate) : _clock(clock), _frameRate(frameRate) {
    if (_clock == Clock::Real) {
        _realStart = monotonic();
        _wallBase = std::chrono::milliseconds(QDateTime::currentMSecsSinceEpoch());
        _wake = std::make_unique<QTimer>();
        _wake->setSingleShot(true);
        _wake->setTimerType(Qt::PreciseTimer);
        // The timer is single-shot and push() leaves it alone during a run, so it is set again
        // once the run is over.
        QObject::connect(_wake.get(), &QTimer::timeout, [this] {
            runDue();
            rearm();
        });
    } else {
        _wallBase = kVirtualEpoch;
    }
}

Scheduler::~Scheduler() {
    // Expires the token before the callbacks are destroyed: a scope that ends along with one of
    // them then no longer calls into this scheduler.
    _life.reset();
}

double Scheduler::now() const {
    if (_clock == Clock::Real) return double((monotonic() - _realStart).count());
    return _virtualNow;
}

QDateTime Scheduler::wallNow() const {
    return QDateTime::fromMSecsSinceEpoch(_wallBase.count() + qint64(std::floor(now())));
}

void Scheduler::setWallNow(const QDateTime& wall) {
    // Stores the date of now() == 0. Setting 12:00:10 when now() is 4000 stores 12:00:06, and
    // wallNow() adds the 4000 ms back.
    _wallBase = std::chrono::milliseconds(wall.toMSecsSinceEpoch() - qint64(std::floor(now())));
}

TaskId Scheduler::callLater(Millis delay, std::function<void()> fn) {
    TaskId id = _nextId++;
    _live.emplace(id, Entry{std::move(fn), -1});
    push(id, now() + std::max(0.0, delay.count()));
    return id;
}

TaskId Scheduler::callEvery(Millis every, std::function<void()> fn) {
    TaskId id = _nextId++;
    // At least 1 ms: with an interval of 0 the task would be due again at the same time and
    // advance() would not end.
    double interval = std::max(1.0, every.count());
    _live.emplace(id, Entry{std::move(fn), interval});
    push(id, now() + interval);
    return id;
}

// Only the callback goes; the item stays in the queue until runOne() or rearm() reaches it and
// finds no entry for its id.
void Scheduler::cancel(TaskId id) {
    _live.erase(id);
}

bool Scheduler::isPending(TaskId id) const {
    return _live.count(id) != 0;
}

TaskId Scheduler::callLater(Scope& scope, Millis delay, std::function<void()> fn) {
    TaskId id = callLater(delay, scope.guard(std::move(fn)));
    tieTask(scope, id);
    return id;
}

TaskId Scheduler::callEvery(Scope& scope, Millis interval, std::function<void()> fn) {
    TaskId id = callEvery(interval, scope.guard(std::move(fn)));
    tieTask(scope, id);
    return id;
}

// Hands the scope two callbacks, one that cancels the task and one that tells whether it is
// already gone. Both look at the token before they touch the scheduler.
void Scheduler::tieTask(Scope& scope, TaskId id) {
    std::weak_ptr<char> life = _life;
    scope.tie(
        [this, life, id] {
            if (!life.expired()) cancel(id);
        },
        [this, life, id] { return life.expired() || !isPending(id); });
}

void Scheduler::push(TaskId id, double due) {
    _queue.push(Item{due, _seq++, id});
    if (_clock == Clock::Real && !_running) rearm();
}

TaskId Scheduler::onFrame(std::function<void()> fn) {
    TaskId id = _nextId++;
    // Held by shared_ptr so that a listener which removes itself is not destroyed while it runs:
    // the copy in runFrame() keeps it alive.
    _frameListeners.emplace_back(id, std::make_shared<std::function<void()>>(std::move(fn)));
    scheduleFrame();
    return id;
}

TaskId Scheduler::onFrame(Scope& scope, std::function<void()> fn) {
    TaskId id = onFrame(scope.guard(std::move(fn)));
    std::weak_ptr<char> life = _life;
    scope.tie(
        [this, life, id] {
            if (!life.expired()) removeFrame(id);
        },
        [this, life, id] { return life.expired() || !hasFrame(id); });
    return id;
}

bool Scheduler::hasFrame(TaskId id) const {
    return std::any_of(_frameListeners.begin(), _frameListeners.end(),
                       [id](const auto& p) { return p.first == id; });
}

void Scheduler::removeFrame(TaskId id) {
    auto it = std::find_if(_frameListeners.begin(), _frameListeners.end(),
                           [id](const auto& p) { return p.first == id; });
    if (it != _frameListeners.end()) _frameListeners.erase(it);
    if (_frameListeners.empty() && _frameTask != 0) {
        cancel(_frameTask);
        _frameTask = 0;
    }
}

void Scheduler::setFrameRate(int fps) {
    _frameRate = std::max(1, fps);
}

// Picks the next multiple of the frame interval after now(). At 50 frames per second and now() ==
// 45, floor(2.25) + 1 is 3, so the frame is due at 60.
void Scheduler::scheduleFrame() {
    if (_frameTask != 0 || _frameListeners.empty()) return;
    // Frames fall on the grid of the frame interval so that they interleave with
    // timers the same way in every run.
    double interval = frameInterval().count();
    // The small bias keeps a frame that ran exactly on the grid from being
    // rescheduled for the same moment when the division rounds down.
    double due = (std::floor(now() / interval + 1e-9) + 1) * interval;
    if (due <= now()) due += interval;
    _frameTask = callLater(Millis(due - now()), [this] { runFrame(); });
}

void Scheduler::runFrame() {
    // Cleared first, or scheduleFrame() would take the running frame for a pending one and frames
    // would stop.
    _frameTask = 0;
    ++_frameCount;
    // Iterates over a copy because listeners may add or remove others. A listener removed earlier
    // in this frame is skipped by hasFrame(); one added now waits for the next frame.
    auto listeners = _frameListeners;
    for (auto& [id, fn] : listeners) {
        if (hasFrame(id)) (*fn)();
    }
    scheduleFrame();
}

bool Scheduler::runOne(double limit) {
    while (!_queue.empty()) {
        Item top = _queue.top();
        if (top.due > limit) return false;
        _queue.pop();
        auto it = _live.find(top.id);
        if (it == _live.end()) continue;  // cancelled
        // The maximum keeps virtual time from going back when an item is overdue.
        if (_clock == Clock::Virtual) _virtualNow = std::max(_virtualNow, top.due);
        std::function<void()> fn;
        if (it->second.interval < 0) {
            // The entry goes before the call, so inside its own callback a one-shot task is no
            // longer pending.
            fn = std::move(it->second.fn);
            _live.erase(it);
        } else {
            // A copy, since the callback may cancel its own task and so destroy the stored
            // function.
            fn = it->second.fn;
            // Counted from the due time, not from now(), so the interval does not drift. After a
            // stall the missed calls are made up: every 100 ms, with a limit of 350, runs the
            // items due at 100, 200 and 300.
            _queue.push(Item{top.due + it->second.interval, _seq++, top.id});
        }
        fn();
        return true;
    }
    return false;
}

void Scheduler::advance(Millis span) {
    double end = _virtualNow + std::max(0.0, span.count());
    _running = true;
    while (runOne(end)) {
    }
    _running = false;
    if (_clock == Clock::Virtual) _virtualNow = end;
}

void Scheduler::runDue() {
    _running = true;
    // Read once, so on the real clock work that falls due after this moment waits for the next
    // run.
    double limit = now();
    while (runOne(limit)) {
    }
    _running = false;
}

bool Scheduler::advanceUntil(const std::function<bool()>& pred, Millis max, Millis step) {
    if (_clock == Clock::Real) return waitFor(pred, max);
    double stride = step.count() > 0 ? step.count() : frameInterval().count();
    double end = _virtualNow + max.count();
    while (!pred()) {
        if (_virtualNow >= end) return false;
        // The last step is cut to end exactly at the limit: a max of 40 with a step of 15 advances
        // by 15, 15 and 10, and pred() is checked once more after it.
        advance(Millis(std::min(stride, end - _virtualNow)));
    }
    return true;
}

bool Scheduler::waitFor(const std::function<bool()>& pred, Millis max) {
    if (_clock == Clock::Virtual) return advanceUntil(pred, max);
    double end = now() + max.count();
    // A short-lived timer bounds each blocking wait, so the loop sleeps until an
    // event or the next check instead of spinning.
    QTimer tick;
    tick.setInterval(20);
    tick.start();
    while (!pred()) {
        if (now() >= end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        runDue();
    }
    return true;
}

// Drops cancelled items from the head of the queue first, so that the timer does not wake for
// them.
void Scheduler::rearm() {
    if (_clock != Clock::Real || !_wake) return;
    while (!_queue.empty() && _live.count(_queue.top().id) == 0) _queue.pop();
    if (_queue.empty()) {
        _wake->stop();
        return;
    }
    double wait = std::max(0.0, _queue.top().due - now());
    // QTimer takes whole milliseconds. Rounding up keeps it from firing before the item is due: a
    // wait of 0.4 becomes 1, not 0.
    _wake->start(int(std::ceil(wait)));
}

}  // namespace platform

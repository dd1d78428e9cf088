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
qint64 monotonicMs() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}
// Virtual runs start on a fixed, ordinary day so that dates in tests repeat.
const qint64 kVirtualEpochMs =
    QDateTime(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
}  // namespace

Scheduler::Scheduler(Clock clock, int frameRate) : clock_(clock), frameRate_(frameRate) {
    if (clock_ == Clock::Real) {
        realStart_ = monotonicMs();
        wallBaseMs_ = QDateTime::currentMSecsSinceEpoch();
        wake_ = std::make_unique<QTimer>();
        wake_->setSingleShot(true);
        wake_->setTimerType(Qt::PreciseTimer);
        QObject::connect(wake_.get(), &QTimer::timeout, [this] {
            runDue();
            rearm();
        });
    } else {
        wallBaseMs_ = kVirtualEpochMs;
    }
}

Scheduler::~Scheduler() {
    _life.reset();
}

double Scheduler::now() const {
    if (clock_ == Clock::Real) return double(monotonicMs() - realStart_);
    return virtualNow_;
}

QDateTime Scheduler::wallNow() const {
    return QDateTime::fromMSecsSinceEpoch(wallBaseMs_ + qint64(std::floor(now())));
}

void Scheduler::setWallNow(const QDateTime& wall) {
    wallBaseMs_ = wall.toMSecsSinceEpoch() - qint64(std::floor(now()));
}

TaskId Scheduler::callLater(double delayMs, std::function<void()> fn) {
    TaskId id = nextId_++;
    live_.emplace(id, Entry{std::move(fn), -1});
    push(id, now() + std::max(0.0, delayMs));
    return id;
}

TaskId Scheduler::callEvery(double intervalMs, std::function<void()> fn) {
    TaskId id = nextId_++;
    double interval = std::max(1.0, intervalMs);
    live_.emplace(id, Entry{std::move(fn), interval});
    push(id, now() + interval);
    return id;
}

void Scheduler::cancel(TaskId id) {
    live_.erase(id);
}

bool Scheduler::isPending(TaskId id) const {
    return live_.count(id) != 0;
}

TaskId Scheduler::callLater(Scope& scope, Millis delay, std::function<void()> fn) {
    TaskId id = callLater(delay.count(), scope.guard(std::move(fn)));
    tieTask(scope, id);
    return id;
}

TaskId Scheduler::callEvery(Scope& scope, Millis interval, std::function<void()> fn) {
    TaskId id = callEvery(interval.count(), scope.guard(std::move(fn)));
    tieTask(scope, id);
    return id;
}

void Scheduler::tieTask(Scope& scope, TaskId id) {
    std::weak_ptr<char> life = _life;
    scope.tie(
        [this, life, id] {
            if (!life.expired()) cancel(id);
        },
        [this, life, id] { return life.expired() || !isPending(id); });
}

void Scheduler::push(TaskId id, double due) {
    queue_.push(Item{due, seq_++, id});
    if (clock_ == Clock::Real && !running_) rearm();
}

TaskId Scheduler::onFrame(std::function<void()> fn) {
    TaskId id = nextId_++;
    frameListeners_.emplace_back(id, std::make_shared<std::function<void()>>(std::move(fn)));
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
    return std::any_of(frameListeners_.begin(), frameListeners_.end(),
                       [id](const auto& p) { return p.first == id; });
}

void Scheduler::removeFrame(TaskId id) {
    auto it = std::find_if(frameListeners_.begin(), frameListeners_.end(),
                           [id](const auto& p) { return p.first == id; });
    if (it != frameListeners_.end()) frameListeners_.erase(it);
    if (frameListeners_.empty() && frameTask_ != 0) {
        cancel(frameTask_);
        frameTask_ = 0;
    }
}

void Scheduler::setFrameRate(int fps) {
    frameRate_ = std::max(1, fps);
}

void Scheduler::scheduleFrame() {
    if (frameTask_ != 0 || frameListeners_.empty()) return;
    // Frames fall on the grid of the frame interval so that they interleave with
    // timers the same way in every run.
    double interval = frameInterval();
    // The small bias keeps a frame that ran exactly on the grid from being
    // rescheduled for the same moment when the division rounds down.
    double due = (std::floor(now() / interval + 1e-9) + 1) * interval;
    if (due <= now()) due += interval;
    frameTask_ = callLater(due - now(), [this] { runFrame(); });
}

void Scheduler::runFrame() {
    frameTask_ = 0;
    ++frameCount_;
    auto listeners = frameListeners_;
    for (auto& [id, fn] : listeners) {
        if (hasFrame(id)) (*fn)();
    }
    scheduleFrame();
}

bool Scheduler::runOne(double limit) {
    while (!queue_.empty()) {
        Item top = queue_.top();
        if (top.due > limit) return false;
        queue_.pop();
        auto it = live_.find(top.id);
        if (it == live_.end()) continue;  // cancelled
        if (clock_ == Clock::Virtual) virtualNow_ = std::max(virtualNow_, top.due);
        std::function<void()> fn;
        if (it->second.interval < 0) {
            fn = std::move(it->second.fn);
            live_.erase(it);
        } else {
            fn = it->second.fn;
            queue_.push(Item{top.due + it->second.interval, seq_++, top.id});
        }
        fn();
        return true;
    }
    return false;
}

void Scheduler::advance(double ms) {
    double end = virtualNow_ + std::max(0.0, ms);
    running_ = true;
    while (runOne(end)) {
    }
    running_ = false;
    if (clock_ == Clock::Virtual) virtualNow_ = end;
}

void Scheduler::runDue() {
    running_ = true;
    double limit = now();
    while (runOne(limit)) {
    }
    running_ = false;
}

bool Scheduler::advanceUntil(const std::function<bool()>& pred, double maxMs, double stepMs) {
    if (clock_ == Clock::Real) return waitFor(pred, maxMs);
    double step = stepMs > 0 ? stepMs : frameInterval();
    double end = virtualNow_ + maxMs;
    while (!pred()) {
        if (virtualNow_ >= end) return false;
        advance(std::min(step, end - virtualNow_));
    }
    return true;
}

bool Scheduler::waitFor(const std::function<bool()>& pred, double maxMs) {
    if (clock_ == Clock::Virtual) return advanceUntil(pred, maxMs);
    double end = now() + maxMs;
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

void Scheduler::rearm() {
    if (clock_ != Clock::Real || !wake_) return;
    while (!queue_.empty() && live_.count(queue_.top().id) == 0) queue_.pop();
    if (queue_.empty()) {
        wake_->stop();
        return;
    }
    double wait = std::max(0.0, queue_.top().due - now());
    wake_->start(int(std::ceil(wait)));
}

}  // namespace platform

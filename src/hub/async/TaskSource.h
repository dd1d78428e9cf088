#pragma once

#include "hub/async/ITask.h"

#include <memory>
#include <vector>

namespace hub {

// The task its owner settles. It settles at most once; continuations run
// inside the settling call and are released afterwards. A fault that nothing
// is attached to by the next turn is reported with a debug line.
class TaskSource : public ITask, public std::enable_shared_from_this<TaskSource> {
public:
    enum State { FAULTED = -1, RUNNING = 0, COMPLETED = 1 };

    TaskSource();
    ~TaskSource() override;
    static std::shared_ptr<TaskSource> create() { return std::make_shared<TaskSource>(); }

    bool isCompleted() const override { return _state == COMPLETED; }
    bool isFaulted() const override { return _state == FAULTED; }
    bool isCancelled() const override;
    bool isRunning() const override { return _state == RUNNING; }
    QVariant result() const override;
    QVariant fault() const override;

    bool trySetResult(const QVariant& value = {});
    bool trySetFault(const QVariant& fault);
    bool trySetFault(const Error& error) { return trySetFault(errorValue(error)); }
    bool trySetCancelled();
    void setResult(const QVariant& value = {});
    void setFault(const QVariant& fault);
    void setFault(const Error& error) { setFault(errorValue(error)); }
    void setCancelled();
    void setFromTask(const TaskPtr& task, bool assertTaskCompleted = false);

    using ITask::await;
    using ITask::bind;
    using ITask::catchWith;
    using ITask::continueWith;
    TaskPtr await(Callback0 callback) override;
    TaskPtr continueWith(Callback1 callback) override;
    TaskPtr unwrap() override;
    TaskPtr bind(Callback1 callback) override;
    TaskPtr catchWith(Callback1 callback) override;

    QString toString() const override;

    bool awaited() const { return *_awaited; }

private:
    bool settle(State state, const QVariant& value);

    State _state = RUNNING;
    QVariant _value;
    // Shared with the deferred check of an unattended fault.
    std::shared_ptr<bool> _awaited;
    std::vector<std::function<void()>> _continuations;
};

using TaskSourcePtr = std::shared_ptr<TaskSource>;

// Runs a callback for a continuation task: its value completes the task, an
// error it raises faults it.
void evaluateInto(const TaskSourcePtr& task, const Callback0& callback);

}  // namespace hub

#pragma once

#include "hub/async/ITask.h"

namespace hub {

// The task that never settles: neither running nor settled, no result, no
// fault; its chaining operations never call back and return no task.
class EmptyTask : public ITask {
public:
    bool isCompleted() const override { return false; }
    bool isFaulted() const override { return false; }
    bool isCancelled() const override { return false; }
    bool isRunning() const override { return false; }
    QVariant result() const override { return {}; }
    QVariant fault() const override { return {}; }

    using ITask::await;
    using ITask::bind;
    using ITask::catchWith;
    using ITask::continueWith;
    TaskPtr await(Callback0) override { return nullptr; }
    TaskPtr continueWith(Callback1) override { return nullptr; }
    TaskPtr unwrap() override { return nullptr; }
    TaskPtr bind(Callback1) override { return nullptr; }
    TaskPtr catchWith(Callback1) override { return nullptr; }

    QString toString() const override { return QStringLiteral("Empty Task"); }
};

}  // namespace hub

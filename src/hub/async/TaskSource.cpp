#include "hub/async/TaskSource.h"

#include "hub/async/Util.h"
#include "hub/async/Value.h"
#include "platform/runtime/Log.h"

ITask::~ITask() = default;

TaskPtr asTask(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<TaskPtr>()) return value.value<TaskPtr>();
    return nullptr;
}

TaskSource::TaskSource() : awaited_(std::make_shared<bool>(false)) {}

TaskSource::~TaskSource() = default;

bool TaskSource::isCancelled() const {
    return state_ == FAULTED && std::dynamic_pointer_cast<TaskCancelledError>(asError(value_));
}

QVariant TaskSource::result() const {
    if (state_ == FAULTED)
        throw IllegalOperationError(
            QStringLiteral(
                "Task's result can't be accessed because the task faulted. The fault: ") +
            valueText(value_));
    if (state_ == RUNNING)
        throw IllegalOperationError(
            QStringLiteral("Task's result can't be accessed because the task is still running."));
    return value_;
}

QVariant TaskSource::fault() const {
    if (state_ == COMPLETED)
        throw IllegalOperationError(
            QStringLiteral("Task's fault can't be accessed because the task completed "
                           "successfully. The result: ") +
            valueText(value_));
    if (state_ == RUNNING)
        throw IllegalOperationError(
            QStringLiteral("Task's fault can't be accessed because the task is still running."));
    return value_;
}

bool TaskSource::settle(State state, const QVariant& value) {
    if (state_ != RUNNING) return false;
    // A continuation may drop the last holder of this task.
    auto self = weak_from_this().lock();
    state_ = state;
    value_ = value;
    if (state == FAULTED && !*awaited_) {
        auto awaited = awaited_;
        QString text = valueText(value);
        Util::defer([awaited, text] {
            if (!*awaited)
                platform::debugLine(QStringLiteral("Task fault may not have been handled: ") +
                                    text);
        });
    }
    auto continuations = std::move(continuations_);
    continuations_.clear();
    for (auto& continuation : continuations) continuation();
    return true;
}

bool TaskSource::trySetResult(const QVariant& value) {
    return settle(COMPLETED, value);
}

bool TaskSource::trySetFault(const QVariant& fault) {
    return settle(FAULTED, fault);
}

bool TaskSource::trySetCancelled() {
    return trySetFault(TaskCancelledError());
}

namespace {
[[noreturn]] void alreadySet() {
    throw IllegalOperationError(QStringLiteral("Task is already set."));
}
}  // namespace

void TaskSource::setResult(const QVariant& value) {
    if (!trySetResult(value)) alreadySet();
}

void TaskSource::setFault(const QVariant& fault) {
    if (!trySetFault(fault)) alreadySet();
}

void TaskSource::setCancelled() {
    if (!trySetCancelled()) alreadySet();
}

void TaskSource::setFromTask(const TaskPtr& task, bool assertTaskCompleted) {
    if (task->isCompleted()) {
        setResult(task->result());
    } else if (task->isFaulted()) {
        setFault(task->fault());
    } else if (assertTaskCompleted) {
        throw IllegalOperationError(QStringLiteral("Task expected to be completed or faulted."));
    } else {
        // The continuation holds the other task only as long as that task holds it.
        ITask* other = task.get();
        auto self = shared_from_this();
        task->await([self, other] { self->setFromTask(TaskPtr(other, [](ITask*) {}), true); });
    }
}

void evaluateInto(const TaskSourcePtr& task, const Callback0& callback) {
    QVariant value;
    try {
        value = callback();
    } catch (...) {
        task->trySetFault(currentFault());
        return;
    }
    task->trySetResult(value);
}

TaskPtr TaskSource::await(Callback0 callback) {
    if (!callback) throw ArgumentError(QStringLiteral("callback == null"));
    *awaited_ = true;
    auto next = TaskSource::create();
    if (state_ == RUNNING) {
        continuations_.push_back(
            [next, callback = std::move(callback)] { evaluateInto(next, callback); });
    } else {
        evaluateInto(next, callback);
    }
    return next;
}

TaskPtr TaskSource::continueWith(Callback1 callback) {
    if (!callback) throw ArgumentError(QStringLiteral("callback == null"));
    // The source runs this continuation itself, so it is alive whenever it runs.
    return await([this, callback = std::move(callback)]() -> QVariant {
        if (isFaulted()) raiseFault(value_);
        return callback(value_);
    });
}

TaskPtr TaskSource::catchWith(Callback1 callback) {
    if (!callback) throw ArgumentError(QStringLiteral("callback == null"));
    return await([this, callback = std::move(callback)]() -> QVariant {
        if (isFaulted()) return callback(value_);
        return {};
    });
}

TaskPtr TaskSource::unwrap() {
    auto unwrapped = TaskSource::create();
    await([this, unwrapped]() -> QVariant {
        if (isFaulted()) {
            unwrapped->setFault(value_);
            return {};
        }
        TaskPtr inner = asTask(value_);
        if (!inner)
            throw ArgumentError(
                QStringLiteral("Attempted to unwrap a task that did not wrap a task."));
        unwrapped->setFromTask(inner);
        return {};
    });
    return unwrapped;
}

TaskPtr TaskSource::bind(Callback1 callback) {
    return continueWith(std::move(callback))->unwrap();
}

QString TaskSource::toString() const {
    switch (state_) {
        case COMPLETED:
            return QStringLiteral("Completed Task: ") + valueText(value_);
        case FAULTED:
            return QStringLiteral("Faulted Task: ") + valueText(value_);
        default:
            return QStringLiteral("Incomplete Task");
    }
}

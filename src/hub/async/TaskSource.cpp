/*
 * Implements a task as a state, one value that is either the result or the fault, and a list of
 * continuations. The setters all end in settle, which changes the state once and then runs the
 * list. await is the base for chaining: continueWith, catchWith and unwrap wrap their callback and
 * pass it there, and evaluateInto turns the callback's return or throw into the outcome of the
 * next task.
 */
#include "hub/async/TaskSource.h"

#include "hub/async/Util.h"
#include "hub/async/Value.h"
#include "platform/runtime/Log.h"

using namespace Qt::StringLiterals;

namespace hub {

ITask::~ITask() = default;

TaskPtr asTask(const QVariant& value) {
    // The type must match exactly: a variant holding a TaskSourcePtr is not taken for a task and
    // gives null.
    if (value.metaType() == QMetaType::fromType<TaskPtr>()) return value.value<TaskPtr>();
    return nullptr;
}

TaskSource::TaskSource() : _awaited(std::make_shared<bool>(false)) {}

TaskSource::~TaskSource() = default;

bool TaskSource::isCancelled() const {
    // Cancelled is a kind of faulted, so isFaulted is true as well and fault() returns the
    // cancellation error.
    return _state == FAULTED && std::dynamic_pointer_cast<TaskCancelledError>(asError(_value));
}

QVariant TaskSource::result() const {
    if (_state == FAULTED)
        throw IllegalOperationError(
            u"Task's result can't be accessed because the task faulted. The fault: "_s +
            valueText(_value));
    if (_state == RUNNING)
        throw IllegalOperationError(
            u"Task's result can't be accessed because the task is still running."_s);
    return _value;
}

QVariant TaskSource::fault() const {
    if (_state == COMPLETED)
        throw IllegalOperationError(
            QStringLiteral("Task's fault can't be accessed because the task completed "
                           "successfully. The result: ") +
            valueText(_value));
    if (_state == RUNNING)
        throw IllegalOperationError(
            u"Task's fault can't be accessed because the task is still running."_s);
    return _value;
}

bool TaskSource::settle(State state, const QVariant& value) {
    if (_state != RUNNING) return false;
    // A continuation may drop the last holder of this task.
    auto self = weak_from_this().lock();
    // State and value are set before the continuations run, because these read them back through
    // isCompleted, result and fault.
    _state = state;
    _value = value;
    if (state == FAULTED && !*_awaited) {
        // The check looks at the flag later, so a continuation attached after the fault but before
        // the deferred call still prevents the line. It captures the flag and text rather than the
        // task, which may be gone by then.
        auto awaited = _awaited;
        QString text = valueText(value);
        Util::defer([awaited, text] {
            if (!*awaited) platform::debugLine(u"Task fault may not have been handled: "_s + text);
        });
    }
    // Taken out of the member first, so the list stays fixed while it runs. A continuation
    // attached from inside the loop runs at once, as the state is no longer RUNNING.
    auto continuations = std::move(_continuations);
    _continuations.clear();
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
    throw IllegalOperationError(u"Task is already set."_s);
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
        throw IllegalOperationError(u"Task expected to be completed or faulted."_s);
    } else {
        // The continuation holds the other task only as long as that task holds it.
        ITask* other = task.get();
        // Owning this task keeps it alive while the other one runs, even if nobody else holds it.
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
    // Outside the try block, so an error thrown while the task's own continuations run is not
    // mistaken for one from the callback.
    task->trySetResult(value);
}

TaskPtr TaskSource::await(Callback0 callback) {
    if (!callback) throw ArgumentError(u"callback == null"_s);
    *_awaited = true;
    auto next = TaskSource::create();
    // The callback runs on success and on fault alike, either now or when the task settles. The
    // next task takes the callback's outcome, so a fault here does not carry over by itself.
    if (_state == RUNNING) {
        _continuations.push_back(
            [next, callback = std::move(callback)] { evaluateInto(next, callback); });
    } else {
        evaluateInto(next, callback);
    }
    return next;
}

TaskPtr TaskSource::continueWith(Callback1 callback) {
    if (!callback) throw ArgumentError(u"callback == null"_s);
    // The source runs this continuation itself, so it is alive whenever it runs.
    return await([this, callback = std::move(callback)]() -> QVariant {
        // Thrown again so that evaluateInto faults the next task with it; the callback is skipped.
        if (isFaulted()) raiseFault(_value);
        return callback(_value);
    });
}

TaskPtr TaskSource::catchWith(Callback1 callback) {
    if (!callback) throw ArgumentError(u"callback == null"_s);
    return await([this, callback = std::move(callback)]() -> QVariant {
        if (isFaulted()) return callback(_value);
        // After a success the next task completes with an empty value, not with this task's
        // result.
        return {};
    });
}

TaskPtr TaskSource::unwrap() {
    auto unwrapped = TaskSource::create();
    await([this, unwrapped]() -> QVariant {
        if (isFaulted()) {
            unwrapped->setFault(_value);
            return {};
        }
        TaskPtr inner = asTask(_value);
        if (!inner) throw ArgumentError(u"Attempted to unwrap a task that did not wrap a task."_s);
        // The inner task may still be running, and unwrapped then waits for it. If it later
        // completes with 7, unwrapped completes with 7. Just one level is removed.
        unwrapped->setFromTask(inner);
        return {};
    });
    return unwrapped;
}

TaskPtr TaskSource::bind(Callback1 callback) {
    // An error thrown by the callback faults the middle task, and unwrap hands that fault on.
    return continueWith(std::move(callback))->unwrap();
}

QString TaskSource::toString() const {
    switch (_state) {
        case COMPLETED:
            return u"Completed Task: "_s + valueText(_value);
        case FAULTED:
            return u"Faulted Task: "_s + valueText(_value);
        default:
            return u"Incomplete Task"_s;
    }
}

}  // namespace hub

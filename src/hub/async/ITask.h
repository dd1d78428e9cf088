#pragma once

#include "hub/async/Error.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <type_traits>

namespace hub {

class ITask;
using TaskPtr = std::shared_ptr<ITask>;

using Callback0 = std::function<QVariant()>;
using Callback1 = std::function<QVariant(const QVariant&)>;

namespace task_detail {
// Any return value as a task value; a task (of any task class) stays a task.
template <class R>
QVariant toValue(R&& r) {
    using D = std::decay_t<R>;
    if constexpr (std::is_same_v<D, QVariant>) {
        return std::forward<R>(r);
    } else if constexpr (std::is_convertible_v<D, TaskPtr>) {
        return QVariant::fromValue(TaskPtr(std::forward<R>(r)));
    } else if constexpr (std::is_convertible_v<D, QString> && !std::is_arithmetic_v<D>) {
        return QVariant(QString(std::forward<R>(r)));
    } else {
        return QVariant::fromValue(std::forward<R>(r));
    }
}

template <class F, class... A>
QVariant callToValue(F& f, A&&... a) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, A...>>) {
        f(std::forward<A>(a)...);
        return {};
    } else {
        return toValue(f(std::forward<A>(a)...));
    }
}

template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// A missing callback is refused before anything is chained.
template <class F>
void requireCallback(const F& f) {
    if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
        throw ArgumentError(QStringLiteral("callback == null"));
    } else if constexpr (IsStdFunction<std::decay_t<F>>::value) {
        if (!f) throw ArgumentError(QStringLiteral("callback == null"));
    }
}

// A callback of none or one parameter (the result or the fault) as Callback1.
template <class F>
Callback1 oneOrNone(F&& f) {
    requireCallback(f);
    if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_invocable_v<std::decay_t<F>&, const QVariant&>) {
        return [g = std::forward<F>(f)](const QVariant& v) mutable { return callToValue(g, v); };
    } else {
        static_assert(std::is_invocable_v<std::decay_t<F>&>,
                      "a continuation takes no parameter or one (the value)");
        return [g = std::forward<F>(f)](const QVariant&) mutable { return callToValue(g); };
    }
}

template <class F>
Callback0 none(F&& f) {
    requireCallback(f);
    if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
        return {};
    } else {
        static_assert(std::is_invocable_v<std::decay_t<F>&>,
                      "await takes a callback without parameters");
        return [g = std::forward<F>(f)]() mutable { return callToValue(g); };
    }
}
}  // namespace task_detail

// An operation that ends later, completed with a result or faulted with a
// fault. Continuations run synchronously inside the call that settles the task,
// in the order they were attached. Callbacks take no parameter or one; lambdas
// returning nothing complete their continuation task with none.
class ITask {
public:
    virtual ~ITask();

    virtual bool isCompleted() const = 0;
    virtual bool isFaulted() const = 0;
    virtual bool isCancelled() const = 0;
    virtual bool isRunning() const = 0;
    virtual QVariant result() const = 0;
    virtual QVariant fault() const = 0;

    // Runs on either outcome; the returned task completes with the callback's value.
    virtual TaskPtr await(Callback0 callback) = 0;
    // Runs on completion with the result; a fault passes on unchanged.
    virtual TaskPtr continueWith(Callback1 callback) = 0;
    // The source's result is a task; follows it.
    virtual TaskPtr unwrap() = 0;
    // continueWith then unwrap: the callback returns a task.
    virtual TaskPtr bind(Callback1 callback) = 0;
    // Runs on a fault with the fault; a completed source gives none.
    virtual TaskPtr catchWith(Callback1 callback) = 0;

    virtual QString toString() const = 0;

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback0>>>
    TaskPtr await(F&& f) {
        return await(task_detail::none(std::forward<F>(f)));
    }
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback1>>>
    TaskPtr continueWith(F&& f) {
        return continueWith(task_detail::oneOrNone(std::forward<F>(f)));
    }
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback1>>>
    TaskPtr bind(F&& f) {
        return bind(task_detail::oneOrNone(std::forward<F>(f)));
    }
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback1>>>
    TaskPtr catchWith(F&& f) {
        return catchWith(task_detail::oneOrNone(std::forward<F>(f)));
    }
};

// The task held by a value, or none.
TaskPtr asTask(const QVariant& value);

}  // namespace hub

Q_DECLARE_METATYPE(hub::TaskPtr)

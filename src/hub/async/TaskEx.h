#pragma once

#include "hub/async/TaskSource.h"
#include "platform/runtime/Millis.h"

#include <QVariantList>

#include <functional>
#include <vector>

namespace hub {

// Combinators over tasks.
namespace TaskEx {
TaskPtr wrap(const QVariant& value, bool deferred = false);
TaskPtr wrapFault(const QVariant& error, bool deferred = true);
inline TaskPtr wrapFault(const Error& error, bool deferred = true) {
    return wrapFault(errorValue(error), deferred);
}
// Completes with the results in input order, or faults with all faults
// (collapsed) in the order they occurred.
TaskPtr awaitAll(const std::vector<TaskPtr>& tasks);
// Settles like the first task to settle.
TaskPtr awaitAny(const std::vector<TaskPtr>& tasks);
// Faults with "Timeout" unless the task settles first; the task runs on.
TaskPtr withTimeout(const TaskPtr& task, platform::Millis timeoutMilliseconds);
TaskPtr startMany(const QVariantList& items, const std::function<TaskPtr(const QVariant&)>& start);
// The callback gets the results as one list, in input order.
TaskPtr continueWithMany(const std::vector<TaskPtr>& tasks,
                         std::function<QVariant(const QVariantList&)> callback);
TaskPtr bindMany(const std::vector<TaskPtr>& tasks,
                 std::function<TaskPtr(const QVariantList&)> callback);
std::vector<TaskPtr> orderedByCompletion(const std::vector<TaskPtr>& tasks);
TaskPtr doWhile(std::function<TaskPtr()> loopBodyCondition);
}  // namespace TaskEx

}  // namespace hub

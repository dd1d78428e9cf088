/*
 * Hands callbacks to Util::defer on cancellation; the _cancelled flag decides whether a new one
 * waits in the list or is deferred at once.
 */
#include "hub/async/CancelToken.h"

#include "hub/async/Error.h"
#include "hub/async/Util.h"

using namespace Qt::StringLiterals;

namespace hub {

ICancelToken::~ICancelToken() = default;

void CancelTokenSource::cancel() {
    if (_cancelled) return;
    _cancelled = true;
    // Emptying the member releases the callbacks, and whatever they capture, from the source.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) Util::defer(std::move(callback));
}

void CancelTokenSource::onCancelled(std::function<void()> callback) {
    if (!callback) throw ArgumentError(u"callback == null"_s);
    if (_cancelled)
        Util::defer(std::move(callback));
    else
        _callbacks.push_back(std::move(callback));
}

QString CancelTokenSource::toString() const {
    return _cancelled ? u"Cancelled"_s : u"Not Cancelled"_s;
}

}  // namespace hub

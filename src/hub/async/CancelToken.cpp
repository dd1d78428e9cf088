#include "hub/async/CancelToken.h"

#include "hub/async/Error.h"
#include "hub/async/Util.h"

ICancelToken::~ICancelToken() = default;

void CancelTokenSource::cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) Util::defer(std::move(callback));
}

void CancelTokenSource::onCancelled(std::function<void()> callback) {
    if (!callback) throw ArgumentError(QStringLiteral("callback == null"));
    if (cancelled_)
        Util::defer(std::move(callback));
    else
        callbacks_.push_back(std::move(callback));
}

QString CancelTokenSource::toString() const {
    return cancelled_ ? QStringLiteral("Cancelled") : QStringLiteral("Not Cancelled");
}

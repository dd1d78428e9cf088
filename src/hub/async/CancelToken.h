#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace hub {

class ICancelToken {
public:
    virtual ~ICancelToken();
    virtual void onCancelled(std::function<void()> callback) = 0;
    virtual bool isCancelled() const = 0;
};

using CancelTokenPtr = std::shared_ptr<ICancelToken>;

// Cancelling defers every registered callback, in registration order, once;
// a callback registered after the cancellation is deferred too.
class CancelTokenSource : public ICancelToken {
public:
    static std::shared_ptr<CancelTokenSource> create() {
        return std::make_shared<CancelTokenSource>();
    }

    void cancel();
    void onCancelled(std::function<void()> callback) override;
    bool isCancelled() const override { return _cancelled; }
    QString toString() const;

private:
    bool _cancelled = false;
    std::vector<std::function<void()>> _callbacks;
};

using CancelTokenSourcePtr = std::shared_ptr<CancelTokenSource>;

}  // namespace hub

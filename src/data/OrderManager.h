#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"
#include "platform/runtime/Context.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace data {

// The order basket: repeats of a product are merged, and the whole basket is
// sent SEND_DELAY after the last addition, so quick orders travel as one.
class OrderManager : public platform::Single<OrderManager> {
public:
    static constexpr const char* kSingletonError = "Singleton - use OrderManager.instance";
    static constexpr platform::Millis SEND_DELAY{5000};

    OrderManager();

    // An order line: an object with "productId" and "quantity".
    void add(const QJsonObject& line);

    struct OrderVO {
        QString productId;
        qint32 quantity;
    };
    const QList<OrderVO>& lines() const { return _vOrder; }
    bool timerRunning() const { return _timer.running(); }

    // The order body for `lines` with the branch, the seat and the current language.
    static QJsonObject orderBody(const QList<OrderVO>& lines);

private:
    void send();

    platform::Timer _timer;
    QList<OrderVO> _vOrder;
    platform::Scope _scope;
};

}  // namespace data

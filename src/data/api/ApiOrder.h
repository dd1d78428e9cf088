#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

#include <QJsonObject>

namespace data {

// Sends an order; nothing is read from the answer. A busy restaurant network
// may answer an order late after the server has taken it: reported as failed,
// it would make the guest order twice, so the order waits longer than other
// requests.
class ApiOrder : public AbstractApi, public platform::Single<ApiOrder> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiOrder.instance";
    static constexpr int IDLE_TIMEOUT_MS = 30000;

    ApiOrder();
    void save(const QJsonObject& order);
};

}  // namespace data

#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

#include <QJsonObject>

namespace data {

// Sends an order; nothing is read from the answer. As a save it waits longer
// than other requests for its answer.
class ApiOrder : public AbstractApi, public platform::Single<ApiOrder> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiOrder.instance";

    ApiOrder();
    void save(const QJsonObject& order);
};

}  // namespace data

#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

#include <QJsonObject>

// Sends an order; nothing is read from the answer.
class ApiOrder : public AbstractApi, public platform::Single<ApiOrder> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiOrder.instance";

    ApiOrder();
    void save(const QJsonObject& order);
};

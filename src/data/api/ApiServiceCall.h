#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

#include <QJsonObject>

namespace data {

// A service call and its withdrawal, over HTTP to the second server.
class ApiServiceCall : public AbstractApi, public platform::Single<ApiServiceCall> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiServiceCall.instance";

    ApiServiceCall();
    // The record's "OpenCall" tells the two apart; both send it whole.
    void call(const QJsonObject& record);
    void cancel(const QJsonObject& record);

protected:
    bool processResponse() override;
    void onError() override;

private:
    void put(const QJsonObject& record);
    // Taken once, when the client is first used.
    QString _url;
};

}  // namespace data

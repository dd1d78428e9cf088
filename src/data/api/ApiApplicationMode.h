#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

namespace data {

// The application-mode document "signal.json": whether the hub brings live
// updates ("signal": true) or the master data are polled.
class ApiApplicationMode : public AbstractApi, public platform::Single<ApiApplicationMode> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiApplicationMode.instance";

    ApiApplicationMode();
    void fetch();
    // The document when the last answer held one, otherwise an empty object.
    QJsonObject document() const;

protected:
    bool processResponse() override;
};

}  // namespace data

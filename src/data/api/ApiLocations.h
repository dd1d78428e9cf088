#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

namespace data {

// Reads the chain's restaurants into LocationModel.
class ApiLocations : public AbstractApi, public platform::Single<ApiLocations> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiLocations.instance";

    ApiLocations();
    void fetch();

protected:
    bool processResponse() override;
};

}  // namespace data

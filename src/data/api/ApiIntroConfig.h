#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

#include <QJsonObject>

namespace data {

// Reads the entry page's intro configuration from the static content.
class ApiIntroConfig : public AbstractApi, public platform::Single<ApiIntroConfig> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiIntroConfig.instance";

    ApiIntroConfig();
    void fetch();
    // The configuration of the last answer; none when it was not a JSON object.
    QJsonObject config() const { return jsonData().toObject(); }

protected:
    bool processResponse() override;
};

}  // namespace data

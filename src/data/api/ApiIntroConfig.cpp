#include "data/api/ApiIntroConfig.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "data/api/ApiEndpoints.h"

using namespace core;

namespace data {

ApiIntroConfig::ApiIntroConfig() {
    urlRequest.headers.append(acceptHeader());
}

void ApiIntroConfig::fetch() {
    send(ApiEndpoints::INTRO_CONFIG, ConfigManager::URL_JSON_INTRO());
}

bool ApiIntroConfig::processResponse() {
    if (!parseData()) Log::log(QStringLiteral("ERROR parsing ") + urlRequest.url);
    return true;
}

}  // namespace data

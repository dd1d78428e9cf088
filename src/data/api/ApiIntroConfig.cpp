/*
 * Fetches the intro configuration and parses the body of answers below 400 other than 204.
 */
#include "data/api/ApiIntroConfig.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "data/api/ApiEndpoints.h"

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

ApiIntroConfig::ApiIntroConfig() {
    urlRequest.headers.append(acceptHeader());
}

void ApiIntroConfig::fetch() {
    send(ApiEndpoints::INTRO_CONFIG, ConfigManager::URL_JSON_INTRO());
}

bool ApiIntroConfig::processResponse() {
    // An unreadable body is logged and still announced, so listeners hear of the end.
    if (!parseData()) Log::log(u"ERROR parsing "_s + urlRequest.url);
    return true;
}

}  // namespace data

#include "data/api/ApiFavorites.h"

#include "core/ConfigManager.h"
#include "data/api/ApiEndpoints.h"

using namespace core;

namespace data {

ApiFavorites::ApiFavorites() {
    urlRequest.headers.append(acceptHeader());
}

void ApiFavorites::fetch() {
    send(ApiEndpoints::FAVORITES, ConfigManager::URL_JSON_FAVORITES());
}

bool ApiFavorites::processResponse() {
    // Still announced: the page then builds a model without sections.
    if (!parseData()) onError();  // the endpoint's alert
    return true;
}

}  // namespace data

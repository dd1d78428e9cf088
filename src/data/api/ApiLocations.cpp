#include "data/api/ApiLocations.h"

#include "core/ConfigManager.h"
#include "data/api/ApiEndpoints.h"
#include "data/models/LocationModel.h"

#include <QJsonArray>

using namespace core;

namespace data {

ApiLocations::ApiLocations() {
    urlRequest.headers.append(acceptHeader());
}

void ApiLocations::fetch() {
    send(ApiEndpoints::LOCATIONS, ConfigManager::URL_JSON_LOCATION());
}

bool ApiLocations::processResponse() {
    // A document that is not a list leaves the model as it was.
    if (parseData() && jsonData().isArray()) LocationModel::instance().init(jsonData().toArray());
    return true;
}

}  // namespace data

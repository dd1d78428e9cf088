/*
 * Reads the application-mode document and hands it out as an object, empty when the answer held
 * none.
 */
#include "data/api/ApiApplicationMode.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "data/api/ApiEndpoints.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

ApiApplicationMode::ApiApplicationMode() {
    urlRequest.headers.append(acceptHeader());
}

void ApiApplicationMode::fetch() {
    send(ApiEndpoints::APPLICATION_MODE, ConfigManager::URL_JSON_APPLICATION_MODE());
}

bool ApiApplicationMode::processResponse() {
    // A parse failure is only logged; the answer is still announced, so the start-up can go on.
    if (!parseData()) Log::log(u"ERROR parsing "_s + urlRequest.url);
    return true;
}

QJsonObject ApiApplicationMode::document() const {
    return jsonData().toObject();
}

}  // namespace data

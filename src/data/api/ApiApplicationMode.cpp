#include "data/api/ApiApplicationMode.h"

#include "core/ConfigManager.h"
#include "core/Log.h"

#include <QJsonObject>

namespace {
const AbstractApi::Endpoint kAppMode{QStringLiteral("GET"), AbstractApi::ReadWhen::Status200, {}};
}  // namespace

ApiApplicationMode::ApiApplicationMode() {
    urlRequest.headers.append({HEADER_ACCEPT, JSON});
}

void ApiApplicationMode::fetch() {
    send(kAppMode, ConfigManager::URL_JSON_APPLICATION_MODE());
}

bool ApiApplicationMode::processResponse() {
    if (!parseData()) Log::log(QStringLiteral("ERROR parsing ") + urlRequest.url);
    return true;
}

QJsonObject ApiApplicationMode::document() const {
    return jsonData().toObject();
}

#include "data/api/ApiServiceCall.h"

#include "core/ConfigManager.h"
#include "core/Log.h"

#include <QJsonDocument>

namespace {
const AbstractApi::Endpoint kServiceCall{
    QStringLiteral("PUT"), AbstractApi::ReadWhen::Status200, {}};
}  // namespace

ApiServiceCall::ApiServiceCall() : url_(ConfigManager::instance().getUrl(1)) {
    urlRequest.headers.append({HEADER_ACCEPT, JSON});
}

void ApiServiceCall::call(const QJsonObject& record) {
    put(record);
}
void ApiServiceCall::cancel(const QJsonObject& record) {
    put(record);
}

void ApiServiceCall::put(const QJsonObject& record) {
    send(kServiceCall, url_ + QStringLiteral("/ServiceCalls"),
         QJsonDocument(record).toJson(QJsonDocument::Compact));
}

bool ApiServiceCall::processResponse() {
    if (!parseData()) onError();
    return true;
}

void ApiServiceCall::onError() {
    Log::log(QStringLiteral("onError"));
}

/*
 * Sends service-call records as compact JSON through put(), the one path for both public calls.
 */
#include "data/api/ApiServiceCall.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "data/api/ApiEndpoints.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

// The header is appended here, once per client; appending it in put() would add another with each
// send.
ApiServiceCall::ApiServiceCall() : _url(ConfigManager::instance().getUrl(1)) {
    urlRequest.headers.append(acceptHeader());
}

void ApiServiceCall::call(const QJsonObject& record) {
    put(record);
}
void ApiServiceCall::cancel(const QJsonObject& record) {
    put(record);
}

void ApiServiceCall::put(const QJsonObject& record) {
    send(ApiEndpoints::SERVICE_CALL, _url + u"/ServiceCalls"_s,
         QJsonDocument(record).toJson(QJsonDocument::Compact));
}

bool ApiServiceCall::processResponse() {
    // An unreadable answer is logged through onError() but still counts as handled.
    if (!parseData()) onError();
    return true;
}

void ApiServiceCall::onError() {
    Log::log(u"onError"_s);
}

}  // namespace data

/*
 * Sends one order as compact JSON: the constructor sets the waiting time once, while save() sets
 * the headers anew for each request.
 */
#include "data/api/ApiOrder.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "data/api/ApiEndpoints.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

ApiOrder::ApiOrder() {
    urlRequest.idleTimeout = SAVE_IDLE_TIMEOUT;
}

void ApiOrder::save(const QJsonObject& order) {
    const QByteArray body = QJsonDocument(order).toJson(QJsonDocument::Compact);
    // The text logged is the body that goes out below.
    Log::log(u"ApiOrder.save: "_s + QString::fromUtf8(body));
    // The day code is computed for this request.
    urlRequest.headers = {standingHeader(), dayCodeHeader()};
    send(ApiEndpoints::ORDER, ConfigManager::instance().getUrl(3) + u"/Orders"_s, body);
}

}  // namespace data

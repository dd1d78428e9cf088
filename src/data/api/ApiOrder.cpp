#include "data/api/ApiOrder.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/i18n/Index.h"

#include <QJsonDocument>

ApiOrder::ApiOrder() = default;

void ApiOrder::save(const QJsonObject& order) {
    static const Endpoint kSave{QStringLiteral("POST"), ReadWhen::Never,
                                Index::DIALOG_ERROR_API_PRODUCT_ORDER};
    const QByteArray body = QJsonDocument(order).toJson(QJsonDocument::Compact);
    Log::log(QStringLiteral("ApiOrder.save: ") + QString::fromUtf8(body));
    // The day code is computed for this request.
    urlRequest.headers = {standingHeader(), {HEADER_DAY_CODE, getAuthCode()}};
    send(kSave, ConfigManager::instance().getUrl(3) + QStringLiteral("/Orders"), body);
}

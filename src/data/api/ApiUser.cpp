#include "data/api/ApiUser.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "data/api/ApiEndpoints.h"
#include "data/models/vo/Customer.h"

using namespace core;

namespace data {

ApiUser::ApiUser() = default;

void ApiUser::getQRCode() {
    auto& config = ConfigManager::instance();
    if (!config.restaurant) return;
    const QString url = config.getUrl(3) + QStringLiteral("/DORV/") +
                        QString::number(config.restaurant->id) + QLatin1Char('/') +
                        QString::number(config.seatNumber) + QStringLiteral("/QRCode");
    Log::log(QStringLiteral("ApiUser.getQRCode: ") + url);
    urlRequest.headers = {acceptHeader(), dayCodeHeader()};
    send(ApiEndpoints::QR_CODE, url);
}

void ApiUser::getCustomer() {
    auto& config = ConfigManager::instance();
    if (!config.customer) {
        Log::log(QStringLiteral("ApiUser.getCustomer: no guest logged in"));
        return;
    }
    const QString url = config.getUrl(3) + QStringLiteral("/Customers");
    // The address carries no token; the token travels only in its header.
    Log::log(QStringLiteral("ApiUser.getCustomer: ") + url);
    urlRequest.contentType = CONTENT_TYPE_UTF8;
    urlRequest.headers = {{QStringLiteral("Authorization"),
                           QStringLiteral("bearer ") + config.customer->accessToken()},
                          acceptHeader(),
                          dayCodeHeader()};
    send(ApiEndpoints::CUSTOMER, url);
}

bool ApiUser::processResponse() {
    if (!parseData()) {
        onError();  // the endpoint's alert
        return false;
    }
    return true;
}

}  // namespace data

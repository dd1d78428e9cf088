/*
 * Makes two requests over one client: the QR code of a seat and the customer record of the guest.
 * Each sets up the shared urlRequest before sending, and both answers pass through
 * processResponse(), so object() alone does not tell which of the two it holds.
 */
#include "data/api/ApiUser.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "data/api/ApiEndpoints.h"
#include "data/models/vo/Customer.h"

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

ApiUser::ApiUser() = default;

void ApiUser::getQRCode() {
    auto& config = ConfigManager::instance();
    if (!config.restaurant) return;
    // For branch 12 and seat 5 the path ends in /DORV/12/5/QRCode.
    const QString url = config.getUrl(3) + u"/DORV/"_s + QString::number(config.restaurant->id) +
                        QLatin1Char('/') + QString::number(config.seatNumber) + u"/QRCode"_s;
    Log::log(u"ApiUser.getQRCode: "_s + url);
    // Assigned as a whole, which drops the Authorization header of an earlier getCustomer().
    urlRequest.headers = {acceptHeader(), dayCodeHeader()};
    send(ApiEndpoints::QR_CODE, url);
}

void ApiUser::getCustomer() {
    auto& config = ConfigManager::instance();
    if (!config.customer) {
        Log::log(u"ApiUser.getCustomer: no guest logged in"_s);
        return;
    }
    const QString url = config.getUrl(3) + u"/Customers"_s;
    // The address carries no token; the token travels only in its header.
    Log::log(u"ApiUser.getCustomer: "_s + url);
    urlRequest.contentType = CONTENT_TYPE_UTF8;
    urlRequest.headers = {{u"Authorization"_s, u"bearer "_s + config.customer->accessToken()},
                          acceptHeader(),
                          dayCodeHeader()};
    send(ApiEndpoints::CUSTOMER, url);
}

bool ApiUser::processResponse() {
    if (!parseData()) {
        onError();  // the endpoint's alert
        return false;
    }
    // Any JSON that parses is accepted; object() is empty when it is not an object.
    return true;
}

}  // namespace data

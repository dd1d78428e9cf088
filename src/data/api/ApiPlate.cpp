/*
 * Asks the server which product a plate tag stands for. fetch() drops the previous product and
 * sends the request; processResponse() later fills it from the answer.
 */
#include "data/api/ApiPlate.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "data/api/ApiEndpoints.h"
#include "data/models/vo/Product.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

ApiPlate::ApiPlate() = default;
ApiPlate::~ApiPlate() = default;

bool ApiPlate::fetch(const QString& tagId) {
    auto& config = ConfigManager::instance();
    if (!config.restaurant) {
        Log::log(u"ApiPlate.fetch: no branch, no lookup"_s);
        return false;
    }
    // The tag is encoded because it is one path segment: a slash in it would otherwise split the
    // path.
    const QString url = config.getUrl(3) + u"/KaitenProducts/"_s +
                        QString::number(config.restaurant->id) + QLatin1Char('/') +
                        encodeComponent(tagId);
    Log::log(u"ApiPlate.fetch: "_s + url);
    urlRequest.headers = {acceptHeader(), dayCodeHeader()};
    // Dropped before sending, so a failed lookup does not show the product of the plate before.
    _product.reset();
    send(ApiEndpoints::PLATE, url);
    return true;
}

bool ApiPlate::processResponse() {
    // Any answer below 400 other than 200 names no product.
    if (httpResponseCode() != 200) return true;
    // JSON without a "productId" key counts as a failure too.
    if (!parseData() || !jsonData().isObject() ||
        jsonData().toObject().value(u"productId"_s).isUndefined()) {
        onError();  // the endpoint's alert
        return false;
    }
    _product = std::make_shared<Product>(jsonData().toObject());
    data = QVariant::fromValue(_product);
    return true;
}

}  // namespace data

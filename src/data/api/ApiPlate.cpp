#include "data/api/ApiPlate.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "data/api/ApiEndpoints.h"
#include "data/models/vo/Product.h"

#include <QJsonObject>

using namespace core;

namespace data {

ApiPlate::ApiPlate() = default;
ApiPlate::~ApiPlate() = default;

bool ApiPlate::fetch(const QString& tagId) {
    auto& config = ConfigManager::instance();
    if (!config.restaurant) {
        Log::log(QStringLiteral("ApiPlate.fetch: no branch, no lookup"));
        return false;
    }
    const QString url = config.getUrl(3) + QStringLiteral("/KaitenProducts/") +
                        QString::number(config.restaurant->id) + QLatin1Char('/') +
                        encodeComponent(tagId);
    Log::log(QStringLiteral("ApiPlate.fetch: ") + url);
    urlRequest.headers = {acceptHeader(), dayCodeHeader()};
    _product.reset();
    send(ApiEndpoints::PLATE, url);
    return true;
}

bool ApiPlate::processResponse() {
    // Any answer below 400 other than 200 names no product.
    if (httpResponseCode() != 200) return true;
    if (!parseData() || !jsonData().isObject() ||
        jsonData().toObject().value(QStringLiteral("productId")).isUndefined()) {
        onError();  // the endpoint's alert
        return false;
    }
    _product = std::make_shared<Product>(jsonData().toObject());
    data = QVariant::fromValue(_product);
    return true;
}

}  // namespace data

#include "data/api/ApiProduct.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "data/api/ApiEndpoints.h"
#include "data/models/vo/JsonRead.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace core;

namespace data {

ApiProduct::ApiProduct() = default;

void ApiProduct::fetch(const QString& productId) {
    auto& config = ConfigManager::instance();
    if (!config.restaurant) return;
    const QString url = config.getUrl(3) +
                        QStringLiteral("/Products?clienttypeid=1&restaurantId=") +
                        QString::number(config.restaurant->id) + QStringLiteral("&productid=") +
                        encodeComponent(productId);
    Log::log(QStringLiteral("ApiProduct.fetch: ") + url);
    urlRequest.headers = {acceptHeader(), dayCodeHeader()};
    send(ApiEndpoints::PRODUCT, url);
}

bool ApiProduct::processResponse() {
    _productId.clear();
    if (!parseData()) {
        Log::log(QStringLiteral("ApiProduct.processResponse -> json parse error"));
        return true;
    }
    const QJsonArray list = jsonData().toArray();
    if (!list.isEmpty()) _productId = jsonread::text(list.first().toObject(), "productId");
    return true;
}

}  // namespace data

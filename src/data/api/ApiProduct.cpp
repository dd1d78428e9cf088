#include "data/api/ApiProduct.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "data/api/ApiEndpoints.h"
#include "data/models/vo/JsonRead.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

ApiProduct::ApiProduct() = default;

void ApiProduct::fetch(const QString& productId) {
    auto& config = ConfigManager::instance();
    if (!config.restaurant) return;
    const QString url = config.getUrl(3) + u"/Products?clienttypeid=1&restaurantId="_s +
                        QString::number(config.restaurant->id) + u"&productid="_s +
                        encodeComponent(productId);
    Log::log(u"ApiProduct.fetch: "_s + url);
    urlRequest.headers = {acceptHeader(), dayCodeHeader()};
    send(ApiEndpoints::PRODUCT, url);
}

bool ApiProduct::processResponse() {
    _productId.clear();
    if (!parseData()) {
        Log::log(u"ApiProduct.processResponse -> json parse error"_s);
        return true;
    }
    const QJsonArray list = jsonData().toArray();
    if (!list.isEmpty()) _productId = jsonread::text(list.first().toObject(), "productId");
    return true;
}

}  // namespace data

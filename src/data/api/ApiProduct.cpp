/*
 * Requests one product of the branch and keeps the first record of the list that comes back. The
 * id and the product are read from that same record, and an empty or unreadable list leaves both
 * empty.
 */
#include "data/api/ApiProduct.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "data/api/ApiEndpoints.h"
#include "data/models/vo/JsonRead.h"
#include "data/models/vo/Product.h"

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
    // An answer that is not read (a failure) leaves no product behind.
    _product.reset();
    // Until the answer is processed, productId() still gives the id of the list before, while
    // product() is already empty.
    send(ApiEndpoints::PRODUCT, url);
}

bool ApiProduct::processResponse() {
    _productId.clear();
    _product.reset();
    // An unreadable body is only logged and still counts as handled.
    if (!parseData()) {
        Log::log(u"ApiProduct.processResponse -> json parse error"_s);
        return true;
    }
    // toArray() gives an empty array for any other JSON type, so the next check covers those too.
    const QJsonArray list = jsonData().toArray();
    if (list.isEmpty() || !list.first().isObject()) return true;
    _productId = jsonread::text(list.first().toObject(), "productId");
    _product = std::make_shared<Product>(list.first().toObject());
    return true;
}

}  // namespace data

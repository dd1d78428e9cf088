#include "data/OrderManager.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "core/i18n/L.h"
#include "data/api/ApiOrder.h"
#include "data/models/vo/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

OrderManager::OrderManager() : _timer(SEND_DELAY, 1) {
    _timer.addEventListener(_scope, platform::Timer::TIMER, [this](platform::Event&) { send(); });
}

void OrderManager::add(const QJsonObject& line) {
    _timer.reset();
    _timer.start();
    const QString productId = jsonread::text(line, u"productId"_s);
    const qint32 quantity = jsonread::int32(line, u"quantity"_s);
    for (OrderVO& existing : _vOrder) {
        if (existing.productId == productId) {
            existing.quantity += quantity;
            return;
        }
    }
    _vOrder.append({productId, quantity});
}

QJsonObject OrderManager::orderBody(const QList<OrderVO>& lines) {
    const auto& config = ConfigManager::instance();
    QJsonArray items;
    for (const OrderVO& line : lines)
        items.append(QJsonObject{{"productId", line.productId}, {"quantity", line.quantity}});
    const LanguageEnum* language = L::instance().locale();
    return QJsonObject{
        {"orderItems", items},
        {"clientTypeId", 1},
        {"restaurantId", config.restaurant ? QJsonValue(config.restaurant->id) : QJsonValue()},
        {"seatNumber", static_cast<qint64>(config.seatNumber)},
        {"languageId", static_cast<qint64>(language ? language->id : LanguageEnum::DE.id)},
        {"paymentMethodId", 1},
    };
}

void OrderManager::send() {
    // The basket is emptied before the answer comes, whatever it will be.
    const QList<OrderVO> lines = std::move(_vOrder);
    _vOrder.clear();
    if (!ConfigManager::instance().restaurant) {
        Log::log(u"OrderManager: no branch set, order dropped"_s);
        return;
    }
    ApiOrder::instance().save(orderBody(lines));
}

}  // namespace data

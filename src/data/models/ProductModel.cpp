/*
 * Holds the products in a list and gives those on a plate colour the price of that colour. init()
 * builds the list, the price products and the id index together; update() reads one row and
 * applies the plate prices again, since the row may bring its own price. The containers share the
 * same objects, so a change made through one shows in all. Single changes are announced, a full
 * load is not.
 */
#include "data/models/ProductModel.h"

#include "core/Log.h"
#include "core/enum/PlateCategoryEnum.h"
#include "core/event/AppEvent.h"
#include "data/models/RowFilter.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

void ProductModel::init(const QJsonArray& rows) {
    // The old rows go once the new ones are made: building from fresh memory
    // is quicker than from the holes the old rows leave.
    const auto old = std::exchange(_models, {});
    _plateModels.clear();
    _byId.clear();
    const QList<QJsonObject> sorted = sortedBySortKey(rows, u"sortKey"_s);
    _models.reserve(sorted.size());
    for (const QJsonObject& row : sorted) {
        if (!isKept(row)) continue;
        auto product = std::make_shared<Product>(row);
        for (const PlateCategoryEnum* colour : PlateCategoryEnum::VALUES())
            if (colour->productId == product->id()) _plateModels.push_back(product);
        // Moved last, because the pointer is null afterwards and the loop above still needs it.
        _models.push_back(std::move(product));
    }
    // Backwards, so that the first product of an id is the one that stays.
    _byId.reserve(_models.size());
    // insert() overwrites: of two products with one id, the later goes in first and the earlier
    // then replaces it.
    for (auto it = _models.rbegin(); it != _models.rend(); ++it) _byId.insert((*it)->id(), *it);
    applyPlatePrices();
}

void ProductModel::update(const QJsonObject& row) {
    Log::log(u"ProductModel.update"_s);
    const QString id = row.value("productId").toString();
    ProductPtr product = getById(id);
    if (product) {
        // Read into the existing object, so the pointers in _byId and _plateModels stay right.
        product->init(row);
    } else {
        product = std::make_shared<Product>(row);
        _byId.insert(product->id(), product);
        // A new row goes to the end whatever its sortKey; _plateModels is filled by init() alone.
        _models.push_back(product);
    }
    applyPlatePrices();
    if (isPlatePriceProduct(product)) {
        const PlateCategoryEnum* colour = colourOf(*product);
        // Ids are gathered before the first event, because a listener that changed _models would
        // break a loop still walking it.
        std::vector<QString> ids;
        for (const ProductPtr& p : _models)
            if (colourOf(*p) == colour) ids.push_back(p->id());
        for (const QString& changed : ids) dispatchUpdate(changed);
    } else {
        dispatchUpdate(id);
    }
}

void ProductModel::updateAvailability(const QString& productId, bool available) {
    Log::log(u"update availability: "_s + productId + QLatin1Char(' ') +
             (available ? u"true"_s : u"false"_s));
    ProductPtr product = getById(productId);
    // No event for an unknown product or an unchanged value.
    if (!product || product->isAvailable == available) return;
    product->isAvailable = available;
    dispatchUpdate(productId);
}

ProductPtr ProductModel::getById(const QString& id) const {
    return _byId.value(id);
}

// Being a price product comes before the product's own plateCategory; the result is null when
// neither gives a colour.
const PlateCategoryEnum* ProductModel::colourOf(const Product& product) {
    for (const PlateCategoryEnum* colour : PlateCategoryEnum::VALUES())
        if (colour->productId == product.id()) return colour;
    return product.plateCategory;
}

ProductPtr ProductModel::priceProductOf(const PlateCategoryEnum* colour) const {
    for (const ProductPtr& p : _plateModels)
        if (p->id() == colour->productId) return p;
    return nullptr;
}

bool ProductModel::isPlatePriceProduct(const ProductPtr& p) const {
    return std::find(_plateModels.begin(), _plateModels.end(), p) != _plateModels.end();
}

void ProductModel::applyPlatePrices() {
    for (const ProductPtr& p : _models) {
        const PlateCategoryEnum* colour = colourOf(*p);
        if (!colour) continue;
        ProductPtr priceProduct = priceProductOf(colour);
        if (!priceProduct) {
            // Without a price product the price stays as it is and only the promotions go.
            p->promotions.clear();
        } else if (priceProduct != p) {
            // If the price product costs 2.50, a product that came with 3.00 now costs 2.50. The
            // price product itself is skipped and keeps its own values.
            p->price = priceProduct->price;
            p->promotions = priceProduct->promotions;
        }
    }
}

void ProductModel::dispatchUpdate(const QString& id) {
    AppEvent e(AppEvent::UPDATE_COMPLETE, id);
    dispatchEvent(e);
}

}  // namespace data

#pragma once

#include "data/models/vo/Product.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Context.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace data {

// The products of the menu. Products on a plate colour carry the price and
// the promotions of that colour's price product.
class ProductModel : public platform::EventDispatcher, public platform::Single<ProductModel> {
public:
    static constexpr const char* kSingletonError = "Singleton - use ProductModel.instance";

    const std::vector<ProductPtr>& products() const { return _models; }
    // The price products of the seven colours that the last full load held.
    const std::vector<ProductPtr>& plateModels() const { return _plateModels; }

    // A full load: rows sorted by "sortKey" (equal keys keep their order),
    // deleted rows and rows without "isDeleted" left out.
    void init(const QJsonArray& rows);
    // A changed row: read again in place or appended; dispatches
    // "event-update-complete" for each product whose shown values it changes.
    void update(const QJsonObject& row);
    void updateAvailability(const QString& productId, bool available);
    ProductPtr getById(const QString& id) const;

    // The colour whose price a product takes: for a price product, the colour
    // it prices; otherwise its own.
    static const core::PlateCategoryEnum* colourOf(const Product& product);

private:
    void applyPlatePrices();
    ProductPtr priceProductOf(const core::PlateCategoryEnum* colour) const;
    bool isPlatePriceProduct(const ProductPtr& p) const;
    void dispatchUpdate(const QString& id);

    std::vector<ProductPtr> _models;
    std::vector<ProductPtr> _plateModels;
    // The first product of each id, for lookups by id.
    QHash<QString, ProductPtr> _byId;
};

}  // namespace data

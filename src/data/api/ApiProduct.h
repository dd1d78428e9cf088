#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

#include <memory>

namespace data {

class Product;

// Fetches the product list of one product id, for a product page with ordering.
class ApiProduct : public AbstractApi, public platform::Single<ApiProduct> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiProduct.instance";

    ApiProduct();
    void fetch(const QString& productId);
    // The "productId" of the first element of the last list read.
    const QString& productId() const { return _productId; }
    // That first element as a product; none when the list held no record.
    const std::shared_ptr<Product>& product() const { return _product; }

protected:
    bool processResponse() override;

private:
    QString _productId;
    std::shared_ptr<Product> _product;
};

}  // namespace data

#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

#include <memory>

namespace data {

class Product;

// Looks up the product of this branch that a plate's tag names.
class ApiPlate : public AbstractApi, public platform::Single<ApiPlate> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiPlate.instance";

    ApiPlate();
    ~ApiPlate() override;
    // False, with nothing started, when the kiosk knows no branch.
    bool fetch(const QString& tagId);
    // The product of the last answer with status 200; none otherwise.
    std::shared_ptr<Product> product() const { return _product; }

protected:
    bool processResponse() override;

private:
    std::shared_ptr<Product> _product;
};

}  // namespace data

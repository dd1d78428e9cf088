/*
 * Reads a product's name and units into separate parts of one line.
 */
#include "views/components/order/ProductTexts.h"

#include "data/models/vo/Product.h"

using namespace data;

namespace views {

ProductNameLine ProductNameLine::of(const Product& product) {
    return {product.getName(), product.getUnits()};
}

}  // namespace views

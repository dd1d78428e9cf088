/*
 * Takes a product's name and units apart for separate formatting.
 */
#include "views/components/ProductTexts.h"

#include "data/models/vo/Product.h"

ProductNameLine ProductNameLine::of(const Product& product) {
    return {product.getName(), product.getUnits()};
}

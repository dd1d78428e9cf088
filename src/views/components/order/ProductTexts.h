#pragma once

#include <QString>

namespace data {
class Product;
}  // namespace data

namespace views {

// A product's name line: the name, then a blank and the units when the
// current language has units. The name part is what gets the name's format.
struct ProductNameLine {
    QString name;
    QString units;

    static ProductNameLine of(const data::Product& product);
    QString text() const { return units.isEmpty() ? name : name + QLatin1Char(' ') + units; }
};

}  // namespace views

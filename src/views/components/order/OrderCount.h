#pragma once

#include <QString>

namespace views {

// The order widget's quantity and caption. The quantity never drops below 1
// by a tap and has no upper limit.
class OrderCount {
public:
    OrderCount(double unitPrice, unsigned quantity) : _unitPrice(unitPrice), _quantity(quantity) {}

    unsigned quantity() const { return _quantity; }
    double unitPrice() const { return _unitPrice; }
    void setUnitPrice(double price) { _unitPrice = price; }

    void add() { ++_quantity; }
    void remove() {
        if (_quantity > 1) --_quantity;
    }
    bool canOrder() const { return _quantity > 0; }

    // "BESTELLEN", then " 2 x 9.00" (quantity and line total) when there is a quantity.
    QString caption() const;

private:
    double _unitPrice;
    unsigned _quantity;
};

}  // namespace views

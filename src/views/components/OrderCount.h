#pragma once

#include <QString>

// The order widget's quantity and caption. The quantity never drops below 1
// by a tap and has no upper limit.
class OrderCount {
public:
    OrderCount(double unitPrice, unsigned quantity) : unitPrice_(unitPrice), quantity_(quantity) {}

    unsigned quantity() const { return quantity_; }
    double unitPrice() const { return unitPrice_; }
    void setUnitPrice(double price) { unitPrice_ = price; }

    void add() { ++quantity_; }
    void remove() {
        if (quantity_ > 1) --quantity_;
    }
    bool canOrder() const { return quantity_ > 0; }

    // "BESTELLEN", then " 2 x 9.00" (quantity and line total) when there is a quantity.
    QString caption() const;

private:
    double unitPrice_;
    unsigned quantity_;
};

#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"
#include "views/components/order/OrderCount.h"

#include <memory>

namespace views {

// The quantity buttons and the order button with its caption.
class OrderWidget : public platform::library::SymbolClip {
public:
    static inline const QString ORDER_PRODUCT = QStringLiteral("event-order-product");
    static constexpr double WIDTH = 396;
    static constexpr double HEIGHT = 64;

    OrderWidget(double unitPrice, unsigned quantity);
    QString typeName() const override { return QStringLiteral("OrderWidget"); }

    unsigned orderedQuantity() const { return _count.quantity(); }
    // A new unit price; the quantity stays.
    void update(double unitPrice);
    // While locked (an order is being confirmed) taps do nothing.
    void setLocked(bool on) { _locked = on; }

private:
    static constexpr double MIN_CAPTION_SIZE = 14;

    void onTap(platform::Event& e);
    void writeCaption();

    OrderCount _count;
    bool _locked = false;
    std::shared_ptr<platform::Sprite> _btnAdd;
    std::shared_ptr<platform::Sprite> _btnRemove;
    std::shared_ptr<platform::TextField> _tfOrderInfo;
    platform::Scope _scope;
};

}  // namespace views

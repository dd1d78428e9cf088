#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"
#include "views/components/OrderCount.h"

#include <memory>

// The quantity buttons and the order button with its caption.
class OrderWidget : public platform::library::SymbolClip {
public:
    static inline const QString ORDER_PRODUCT = QStringLiteral("event-order-product");
    static constexpr double WIDTH = 396;
    static constexpr double HEIGHT = 64;

    OrderWidget(double unitPrice, unsigned quantity);
    QString typeName() const override { return QStringLiteral("OrderWidget"); }

    unsigned orderedQuantity() const { return count_.quantity(); }
    // A new unit price; the quantity stays.
    void update(double unitPrice);
    // While locked (an order is being confirmed) taps do nothing.
    void setLocked(bool on) { locked_ = on; }

private:
    static constexpr double MIN_CAPTION_SIZE = 14;

    void onTap(platform::Event& e);
    void writeCaption();

    OrderCount count_;
    bool locked_ = false;
    std::shared_ptr<platform::Sprite> btnAdd_;
    std::shared_ptr<platform::Sprite> btnRemove_;
    std::shared_ptr<platform::TextField> tfOrderInfo_;
    platform::Scope _scope;
};

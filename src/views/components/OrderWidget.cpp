/*
 * Turns taps on two quantity buttons and the remaining area into count changes or an order event,
 * and rewrites the caption after each. One click listener serves the whole widget and tells the
 * parts apart by the event's target.
 */
#include "views/components/OrderWidget.h"

#include "platform/display/DisplayEvents.h"

OrderWidget::OrderWidget(double unitPrice, unsigned quantity)
    : SymbolClip(QStringLiteral("mcOrderWidget")), count_(unitPrice, quantity) {
    setName(QStringLiteral("mcOrderWidget"));
    setX(442);
    setVisible(false);
    btnRemove_ = child<platform::Sprite>(QStringLiteral("btnRemove"));
    btnAdd_ = child<platform::Sprite>(QStringLiteral("btnAdd"));
    tfOrderInfo_ = child<platform::TextField>(QStringLiteral("tfOrderInfo"));
    writeCaption();
    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
}

void OrderWidget::update(double unitPrice) {
    count_.setUnitPrice(unitPrice);
    writeCaption();
}

void OrderWidget::onTap(platform::Event& e) {
    // Comes before the lock check, so a locked widget still keeps its taps from the parents.
    e.stopPropagation();
    if (locked_) return;
    if (e.target() == btnAdd_.get()) {
        count_.add();
    } else if (e.target() == btnRemove_.get()) {
        count_.remove();
    } else if (count_.canOrder()) {
        // The event bubbles, so a parent such as ProductDetail can listen for it on itself.
        platform::Event order(ORDER_PRODUCT, true);
        dispatchEvent(order);
    }
    writeCaption();
}

void OrderWidget::writeCaption() {
    // The quantity has no upper limit: a long caption is set smaller rather than cut.
    tfOrderInfo_->setText(count_.caption());
    platform::TextFormat format = tfOrderInfo_->defaultTextFormat();
    const double room = tfOrderInfo_->boxWidth() - 2 * platform::TextField::kGutter;
    double size = format.size.value_or(MIN_CAPTION_SIZE);
    // Goes down one size at a time: from a default of 16 it tries 15, then 14. A caption still too
    // wide there stays at that size.
    while (tfOrderInfo_->textWidth() > room && size > MIN_CAPTION_SIZE) {
        format.size = --size;
        tfOrderInfo_->setTextFormat(format);
    }
}

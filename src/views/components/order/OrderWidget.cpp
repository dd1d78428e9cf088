/*
 * Turns taps on two quantity buttons and on the surface around them into a new count or a bubbling
 * order event. onTap() changes the count first, then writeCaption() shows it; the price comes from
 * the owner through update().
 */
#include "views/components/order/OrderWidget.h"

#include "platform/display/DisplayEvents.h"

using namespace Qt::StringLiterals;

namespace views {

OrderWidget::OrderWidget(double unitPrice, unsigned quantity)
    : SymbolClip(u"mcOrderWidget"_s), _count(unitPrice, quantity) {
    setName(u"mcOrderWidget"_s);
    setX(442);
    setVisible(false);
    _btnRemove = child<platform::Sprite>(u"btnRemove"_s);
    _btnAdd = child<platform::Sprite>(u"btnAdd"_s);
    _tfOrderInfo = child<platform::TextField>(u"tfOrderInfo"_s);
    writeCaption();
    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
}

void OrderWidget::update(double unitPrice) {
    _count.setUnitPrice(unitPrice);
    writeCaption();
}

void OrderWidget::onTap(platform::Event& e) {
    // Stopped before the lock is checked, so a tap on a locked widget does not reach the parents
    // either.
    e.stopPropagation();
    if (_locked) return;
    if (e.target() == _btnAdd.get()) {
        _count.add();
    } else if (e.target() == _btnRemove.get()) {
        _count.remove();
    } else if (_count.canOrder()) {
        platform::Event order(ORDER_PRODUCT, true);
        dispatchEvent(order);
    }
    writeCaption();
}

void OrderWidget::writeCaption() {
    // The quantity has no upper limit: a long caption is set smaller rather than cut.
    _tfOrderInfo->setText(_count.caption());
    platform::TextFormat format = _tfOrderInfo->defaultTextFormat();
    const double room = _tfOrderInfo->boxWidth() - 2 * platform::TextField::kGutter;
    double size = format.size.value_or(MIN_CAPTION_SIZE);
    // Shrinks the caption one step at a time; at 14 it stops even if the text is still too wide.
    while (_tfOrderInfo->textWidth() > room && size > MIN_CAPTION_SIZE) {
        format.size = --size;
        _tfOrderInfo->setTextFormat(format);
    }
}

}  // namespace views

#include "views/components/OrderWidget.h"

#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "platform/display/DisplayEvents.h"
#include "views/components/OrderArt.h"

namespace {

// A round button with a plus or a minus.
std::shared_ptr<platform::Sprite> roundButton(const QString& name, bool plus) {
    auto button = std::make_shared<platform::Sprite>();
    button->setName(name);
    auto& g = button->graphics();
    g.beginFill(0x333333);
    g.drawCircle(32, 32, 30);
    g.endFill();
    g.lineStyle(5, 0xFFFFFF);
    g.moveTo(20, 32);
    g.lineTo(44, 32);
    if (plus) {
        g.moveTo(32, 20);
        g.lineTo(32, 44);
    }
    button->setMouseChildren(false);
    button->setAlpha(0.8);
    return button;
}

}  // namespace

OrderWidget::OrderWidget(double unitPrice, unsigned quantity) : count_(unitPrice, quantity) {
    setName(QStringLiteral("mcOrderWidget"));
    setX(442);
    setVisible(false);
    auto face = OrderArt::box(QStringLiteral("btnOrder"), WIDTH - 2 * 72, HEIGHT);
    face->setX(72);
    face->setTint(ConfigManager::ACCENT_COLOR);
    addChild(face);
    btnRemove_ = roundButton(QStringLiteral("btnRemove"), false);
    addChild(btnRemove_);
    btnAdd_ = roundButton(QStringLiteral("btnAdd"), true);
    btnAdd_->setX(WIDTH - 64);
    addChild(btnAdd_);
    tfOrderInfo_ = OrderArt::text(QStringLiteral("tfOrderInfo"), FontManager::META_BOLD,
                                  FontManager::FONT_BUTTON_ACTION, 72, 18, WIDTH - 144, 30,
                                  platform::TextFormatAlign::Center);
    tfOrderInfo_->setTextColor(0x1E1E1E);
    addChild(tfOrderInfo_);
    writeCaption();
    listeners_ +=
        addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
}

void OrderWidget::update(double unitPrice) {
    count_.setUnitPrice(unitPrice);
    writeCaption();
}

void OrderWidget::onTap(platform::Event& e) {
    e.stopPropagation();
    if (locked_) return;
    if (e.target() == btnAdd_.get()) {
        count_.add();
    } else if (e.target() == btnRemove_.get()) {
        count_.remove();
    } else if (count_.canOrder()) {
        platform::Event order(ORDER_PRODUCT, true);
        dispatchEvent(order);
    }
    writeCaption();
}

void OrderWidget::writeCaption() {
    tfOrderInfo_->setText(count_.caption());
}

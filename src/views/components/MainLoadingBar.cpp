#include "views/components/MainLoadingBar.h"

#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "views/components/Art.h"

#include <QCoreApplication>

using namespace platform;

MainLoadingBar::MainLoadingBar() {
    setName(QStringLiteral("mcMainLoadingBar"));
    addChild(Art::box(QStringLiteral("mcBackground"), 1280, 800, 0x141414));
    auto brand = Art::text(QStringLiteral("tfBrand"), FontManager::META_BLACK, 64,
                           ConfigManager::ACCENT_COLOR, TextFieldAutoSize::Center, 0,
                           TextFormatAlign::Center);
    brand->setPosition(640, 200);
    brand->setText(QStringLiteral("KORVEL'S"));
    addChild(brand);
    auto spinner = Art::spinner(QStringLiteral("mcLoadingAni"), 44, 8);
    spinner->setPosition(640, 400);
    addChild(spinner);
    tfInfo_ = Art::text(QStringLiteral("tfInfo"), FontManager::META_BOLD, 24, Art::TEXT,
                        TextFieldAutoSize::Center, 0, TextFormatAlign::Center);
    tfInfo_->setPosition(640, 500);
    addChild(tfInfo_);
    tfAppVersion_ = Art::text(QStringLiteral("tfAppVersion"), FontManager::META_REGULAR,
                              FontManager::FONT_CAPTION, Art::TEXT_DIM, TextFieldAutoSize::Left);
    tfAppVersion_->setText(versionLine() + "\n" + MAKER_LINE);
    tfAppVersion_->setPosition(40, 800 - 40 - tfAppVersion_->height());
    addChild(tfAppVersion_);

    added_ = addEventListener(DisplayEvent::ADDED_TO_STAGE,
                              [this](Event&) { tfInfo_->setText(infoText_); });
    turn_.attach(*this, spinner);
}

QString MainLoadingBar::versionLine() {
    return QStringLiteral("DORV v.") + QCoreApplication::applicationVersion();
}

void MainLoadingBar::setInfoText(const QString& text) {
    infoText_ = text;
    tfInfo_->setText(text);
}

#include "views/components/MainLoadingBar.h"

#include <QCoreApplication>

using namespace platform;

MainLoadingBar::MainLoadingBar() : SymbolClip(QStringLiteral("mcMainLoadingBar")) {
    setName(QStringLiteral("mcMainLoadingBar"));
    tfInfo_ = child<TextField>(QStringLiteral("tfInfo"));
    tfAppVersion_ = child<TextField>(QStringLiteral("tfAppVersion"));
    tfAppVersion_->setText(versionLine() + "\n" + MAKER_LINE);
    auto spinner = child(QStringLiteral("mcLoadingAni"));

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

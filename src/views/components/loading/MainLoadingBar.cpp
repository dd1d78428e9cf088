/*
 * Shows the application's version and an info text beside a turning spinner. setInfoText() both
 * keeps the text and writes it, and the kept copy is written again whenever the bar comes onto the
 * stage.
 */
#include "views/components/loading/MainLoadingBar.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

MainLoadingBar::MainLoadingBar() : SymbolClip(u"mcMainLoadingBar"_s) {
    setName(u"mcMainLoadingBar"_s);
    _tfInfo = child<TextField>(u"tfInfo"_s);
    _tfAppVersion = child<TextField>(u"tfAppVersion"_s);
    _tfAppVersion->setText(versionLine() + "\n" + MAKER_LINE);
    auto spinner = child(u"mcLoadingAni"_s);

    addEventListener(_scope, DisplayEvent::ADDED_TO_STAGE,
                     [this](Event&) { _tfInfo->setText(_infoText); });
    _turn.attach(*this, spinner);
}

QString MainLoadingBar::versionLine() {
    // Read once, by the constructor, so the application version has to be set before the bar is
    // built.
    return u"DORV v."_s + QCoreApplication::applicationVersion();
}

void MainLoadingBar::setInfoText(const QString& text) {
    _infoText = text;
    _tfInfo->setText(text);
}

}  // namespace views

/*
 * Sets up the start-up screen with its version text and turning spinner, and keeps the info line
 * in a member as well as in the text field.
 */
#include "views/components/MainLoadingBar.h"

#include <QCoreApplication>

using namespace platform;

namespace views {

MainLoadingBar::MainLoadingBar() : SymbolClip(QStringLiteral("mcMainLoadingBar")) {
    setName(QStringLiteral("mcMainLoadingBar"));
    _tfInfo = child<TextField>(QStringLiteral("tfInfo"));
    _tfAppVersion = child<TextField>(QStringLiteral("tfAppVersion"));
    _tfAppVersion->setText(versionLine() + "\n" + MAKER_LINE);
    auto spinner = child(QStringLiteral("mcLoadingAni"));

    // Joining the stage writes the stored text again; if none was set, the field is emptied.
    _added = addEventListener(DisplayEvent::ADDED_TO_STAGE,
                              [this](Event&) { _tfInfo->setText(_infoText); });
    _turn.attach(*this, spinner);
}

QString MainLoadingBar::versionLine() {
    return QStringLiteral("DORV v.") + QCoreApplication::applicationVersion();
}

void MainLoadingBar::setInfoText(const QString& text) {
    _infoText = text;
    _tfInfo->setText(text);
}

}  // namespace views

#pragma once

#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "views/components/SpinnerTurn.h"

// The start-up loading screen: the brand, a turning spinner, an info line that
// the shell also writes the picture progress into, and the version line.
class MainLoadingBar : public platform::library::SymbolClip {
public:
    static inline const QString MAKER_LINE = QStringLiteral("Korvel's Restaurants · Tischkiosk");

    MainLoadingBar();
    QString typeName() const override { return QStringLiteral("MainLoadingBar"); }

    void setInfoText(const QString& text);
    const QString& infoText() const { return infoText_; }

    const std::shared_ptr<platform::TextField>& tfInfo() const { return tfInfo_; }
    const std::shared_ptr<platform::TextField>& tfAppVersion() const { return tfAppVersion_; }
    bool turning() const { return turn_.turning(); }

    // "DORV v." and the application's version.
    static QString versionLine();

private:
    std::shared_ptr<platform::TextField> tfInfo_;
    std::shared_ptr<platform::TextField> tfAppVersion_;
    QString infoText_;
    SpinnerTurn turn_;
    platform::ListenerHandle added_;
};

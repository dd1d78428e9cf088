#pragma once

#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "views/components/loading/SpinnerTurn.h"

namespace views {

// The start-up loading screen: the brand, a turning spinner, an info line that
// the shell also writes the picture progress into, and the version line.
class MainLoadingBar : public platform::library::SymbolClip {
public:
    static inline const QString MAKER_LINE = QStringLiteral("Korvel's Restaurants · Tischkiosk");

    MainLoadingBar();
    QString typeName() const override { return QStringLiteral("MainLoadingBar"); }

    void setInfoText(const QString& text);
    const QString& infoText() const { return _infoText; }

    const std::shared_ptr<platform::TextField>& tfInfo() const { return _tfInfo; }
    const std::shared_ptr<platform::TextField>& tfAppVersion() const { return _tfAppVersion; }
    bool turning() const { return _turn.turning(); }

    // "DORV v." and the application's version.
    static QString versionLine();

private:
    std::shared_ptr<platform::TextField> _tfInfo;
    std::shared_ptr<platform::TextField> _tfAppVersion;
    QString _infoText;
    SpinnerTurn _turn;
    platform::Scope _scope;
};

}  // namespace views

#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/runtime/Scope.h"

#include <memory>

namespace views {

class LoadingBar;
class NoContent;

// The customer login: a QR code of this seat that the guest scans with a
// phone. The back-end confirms the login over the hub; the page then plays a
// short confirmation and asks the shell for the customer page. Removed from
// the stage it drops its request, its listeners and a switch still to come.
class LoginPage : public platform::library::SymbolClip {
public:
    static constexpr double CODE_SIZE = 400;
    // The lowest the code stands: its bottom edge 30 px above the screen's.
    static constexpr double CODE_LOWEST_Y = 800 - 30 - CODE_SIZE;

    LoginPage();
    QString typeName() const override { return QStringLiteral("LoginPage"); }

    const std::shared_ptr<platform::TextField>& tfTitle() const { return _tfTitle; }
    const std::shared_ptr<platform::TextField>& tfDescription() const { return _tfDescription; }
    // Each null while not shown.
    const std::shared_ptr<platform::Bitmap>& header() const { return _header; }
    const std::shared_ptr<LoadingBar>& spinner() const { return _spinner; }
    const std::shared_ptr<platform::Bitmap>& code() const { return _code; }
    const std::shared_ptr<NoContent>& noContent() const { return _noContent; }
    const std::shared_ptr<platform::library::SymbolClip>& confirmation() const {
        return _confirmation;
    }

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void localize();
    void layout();
    double descriptionBottom() const;
    void onCode();
    void onCodeFailed();
    void onLogin();
    void showNoContent();
    void removeSpinner();

    std::shared_ptr<platform::TextField> _tfTitle;
    std::shared_ptr<platform::TextField> _tfDescription;
    std::shared_ptr<platform::Bitmap> _header;
    std::shared_ptr<LoadingBar> _spinner;
    std::shared_ptr<platform::Bitmap> _code;
    std::shared_ptr<NoContent> _noContent;
    std::shared_ptr<platform::library::SymbolClip> _confirmation;
    bool _started = false;
    // The code's request alone, given up when a login comes first.
    platform::Scope _codeScope;
    platform::Scope _scope;  // last
};

}  // namespace views

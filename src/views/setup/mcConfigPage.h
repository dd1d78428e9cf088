/*
 * Keeps shared pointers to the controls of the set-up form and lends them out through getters,
 * next to the fixed captions. There is no setter, so a caller can change what a control shows but
 * not which control a getter returns. Code that fills or reads the form works on the controls
 * themselves, reached through these getters.
 */
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Controls.h"
#include "platform/library/Library.h"

#include <memory>

namespace views {

// The drawn set-up form: it finds its controls and gives the five buttons and
// the check box the captions of the form. What the controls show and do is
// the page's (ConfigPage).
class mcConfigPage : public platform::library::SymbolClip {
public:
    // An inline static member has one definition however many sources include this header, so a
    // caption can be changed here alone. The list has no text for btnBack.
    static inline const QString SAVE_CAPTION = QStringLiteral("SPEICHERN");
    static inline const QString REBOOT_CAPTION = QStringLiteral("SPEICHERN + NEUSTART");
    static inline const QString SETTINGS_CAPTION = QStringLiteral("ANDROID-EINSTELLUNGEN");
    static inline const QString NETWORK_CAPTION = QStringLiteral("ETHERNET");
    static inline const QString BROWSER_CAPTION = QStringLiteral("SYSTEMSEITE");
    static inline const QString DEBUG_LABEL = QStringLiteral("Entwicklungsserver (Debug)");

    mcConfigPage();

    using CheckBox = platform::library::CheckBox;
    using TextInput = platform::library::TextInput;
    using ComboBox = platform::library::ComboBox;
    using Button = platform::library::Button;

    // The getters return a reference to the member, which costs no reference count but is valid
    // only while the page lives. Copy the pointer to keep a control longer. The const covers the
    // pointer, not the control behind it, which stays changeable.
    const std::shared_ptr<CheckBox>& checkboxServer() const { return _checkboxServer; }
    const std::shared_ptr<TextInput>& tfProdServer() const { return _tfProdServer; }
    const std::shared_ptr<TextInput>& tfDevServer() const { return _tfDevServer; }
    const std::shared_ptr<TextInput>& tfSocketHub() const { return _tfSocketHub; }
    const std::shared_ptr<TextInput>& tfSeatNumber() const { return _tfSeatNumber; }
    const std::shared_ptr<ComboBox>& comboRestaurant() const { return _comboRestaurant; }
    const std::shared_ptr<ComboBox>& comboLanguage() const { return _comboLanguage; }
    const std::shared_ptr<platform::TextField>& tfAppVersion() const { return _tfAppVersion; }
    const std::shared_ptr<Button>& btnSave() const { return _btnSave; }
    const std::shared_ptr<Button>& btnReboot() const { return _btnReboot; }
    const std::shared_ptr<Button>& btnSettings() const { return _btnSettings; }
    const std::shared_ptr<Button>& btnNetwork() const { return _btnNetwork; }
    const std::shared_ptr<Button>& btnBrowser() const { return _btnBrowser; }
    const std::shared_ptr<Button>& btnBack() const { return _btnBack; }
    // Typed as the plain display base, so callers get position and visibility at most, not the
    // methods of a control.
    const std::shared_ptr<platform::DisplayObject>& mcBackground() const { return _mcBackground; }

private:
    // These pointers are null until the class's own code assigns them.
    std::shared_ptr<CheckBox> _checkboxServer;
    std::shared_ptr<TextInput> _tfProdServer;
    std::shared_ptr<TextInput> _tfDevServer;
    std::shared_ptr<TextInput> _tfSocketHub;
    std::shared_ptr<TextInput> _tfSeatNumber;
    std::shared_ptr<ComboBox> _comboRestaurant;
    std::shared_ptr<ComboBox> _comboLanguage;
    std::shared_ptr<platform::TextField> _tfAppVersion;
    std::shared_ptr<Button> _btnSave;
    std::shared_ptr<Button> _btnReboot;
    std::shared_ptr<Button> _btnSettings;
    std::shared_ptr<Button> _btnNetwork;
    std::shared_ptr<Button> _btnBrowser;
    std::shared_ptr<Button> _btnBack;
    std::shared_ptr<platform::DisplayObject> _mcBackground;
};

}  // namespace views

/*
 * Binds the named children of the mcConfigPage clip to typed members, then gives the buttons their
 * size, captions and colours. It holds no settings and handles no clicks; the derived page works
 * through these members.
 */
#include "views/setup/mcConfigPage.h"

#include "core/ConfigManager.h"

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

namespace {
constexpr double kButtonWidth = 240;
constexpr double kButtonHeight = 60;
// The system buttons lead out of the kiosk: quieter than the two that write.
constexpr std::uint32_t kSystemButton = 0x3A3A3A;
}  // namespace

// Each name must match an instance in the clip. The lookups come first because everything below
// works on the members they fill.
mcConfigPage::mcConfigPage() : SymbolClip(u"mcConfigPage"_s) {
    _checkboxServer = child<CheckBox>(u"checkboxServer"_s);
    _tfProdServer = child<TextInput>(u"tfProdServer"_s);
    _tfDevServer = child<TextInput>(u"tfDevServer"_s);
    _tfSocketHub = child<TextInput>(u"tfSocketHub"_s);
    _tfSeatNumber = child<TextInput>(u"tfSeatNumber"_s);
    _comboRestaurant = child<ComboBox>(u"comboRestaurant"_s);
    _comboLanguage = child<ComboBox>(u"comboLanguage"_s);
    _tfAppVersion = child<platform::TextField>(u"tfAppVersion"_s);
    _btnSave = child<Button>(u"btnSave"_s);
    _btnReboot = child<Button>(u"btnReboot"_s);
    _btnSettings = child<Button>(u"btnSettings"_s);
    _btnNetwork = child<Button>(u"btnNetwork"_s);
    _btnBrowser = child<Button>(u"btnBrowser"_s);
    _btnBack = child<Button>(u"btnBack"_s);
    _mcBackground = child(u"mcBackground"_s);

    // Pairs of pointers, so nothing is copied and a new captioned button needs just one more row.
    // The back button is not in the table and keeps its own size and label.
    const std::pair<const std::shared_ptr<Button>*, const QString*> captions[] = {
        {&_btnSave, &SAVE_CAPTION},
        {&_btnReboot, &REBOOT_CAPTION},
        {&_btnSettings, &SETTINGS_CAPTION},
        {&_btnNetwork, &NETWORK_CAPTION},
        {&_btnBrowser, &BROWSER_CAPTION}};
    for (const auto& [button, caption] : captions) {
        (*button)->setSize(kButtonWidth, kButtonHeight);
        (*button)->setLabel(*caption);
    }
    // The tint goes on the background child and not on the button, so the caption keeps its own
    // colour.
    _btnReboot->child(u"mcBackground"_s)->setTint(ConfigManager::ACCENT_COLOR2);
    for (const auto& button : {_btnSettings, _btnNetwork, _btnBrowser}) {
        button->child(u"mcBackground"_s)->setTint(kSystemButton);
        // White keeps the caption readable on the dark grey background.
        button->textField()->setTextColor(0xFFFFFF);
    }
    _checkboxServer->setLabel(DEBUG_LABEL);
}

}  // namespace views

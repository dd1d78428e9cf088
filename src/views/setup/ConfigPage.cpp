/*
 * Fills the set-up form from the running configuration once, then leads each click through onTap()
 * to a launcher call or to store(). store() remembers the button and waits for file permission if
 * it must; write() applies the form to the running configuration, saves it and, for a reboot,
 * starts the quit timer. Leaving the stage clears _scope and with it the page's own listeners,
 * while a permission request lives in its own scope and can still be answered.
 */
#include "views/setup/ConfigPage.h"

#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "core/Log.h"
#include "core/enum/LanguageEnum.h"
#include "core/enum/RestaurantEnum.h"
#include "core/i18n/L.h"
#include "platform/device/launcher/ApplicationPort.h"
#include "platform/device/launcher/LauncherPort.h"
#include "platform/display/DisplayEvents.h"
#include "platform/io/FileSystem.h"
#include "platform/runtime/Context.h"

#include <QDir>
#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

using platform::io::Permission;
using platform::io::Root;

namespace {

constexpr double kComboWidth = 530;
constexpr double kComboHeight = 30;
constexpr double kComboRowHeight = 40;
constexpr double kComboTextSize = 22;

platform::Context& context() {
    return platform::Context::current();
}

}  // namespace

ConfigPage::ConfigPage()
    : _configFile(ConfigManager::PATH_CONFIG_FILE()), _rebootTimer(REBOOT_DELAY, 1) {
    setName(u"ConfigPage"_s);
    removeChild(btnBack().get());
    mcBackground()->setTint(0x000000);
    fill();

    addEventListener(_scope, platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
    addEventListener(_scope, platform::DisplayEvent::REMOVED_FROM_STAGE,
                     [this](platform::Event& e) {
                         // Only the removal of the page itself counts, not that of a child.
                         if (e.target() == this) onRemoved();
                     });
    // Fires once, 2000 ms after a reboot was saved.
    _rebootTimer.addEventListener(_scope, platform::Timer::TIMER_COMPLETE, [](platform::Event&) {
        context().port<platform::device::ApplicationPort>().quit();
    });
}

void ConfigPage::fill() {
    const ConfigManager& config = ConfigManager::instance();
    checkboxServer()->setSelected(ConfigManager::debug());

    const std::pair<TextInput*, const QString*> servers[] = {
        {tfProdServer().get(), &config.prodServer}, {tfDevServer().get(), &config.devServer}};
    for (const auto& [field, value] : servers) {
        field->setRestrict(SERVER_CHARS);
        field->setText(*value);
    }
    tfSocketHub()->setRestrict(HUB_CHARS);
    tfSocketHub()->setText(config.socketHub);
    tfSeatNumber()->setRestrict(SEAT_CHARS);
    tfSeatNumber()->setText(QString::number(config.seatNumber));

    const platform::TextFormat rows(FontManager::ARIAL_REGULAR, kComboTextSize, 0x1E1E1E);
    for (ComboBox* combo : {comboRestaurant().get(), comboLanguage().get()}) {
        combo->setSize(kComboWidth, kComboHeight);
        combo->setRowHeight(kComboRowHeight);
        combo->setTextFormat(rows);
    }
    // The length before a row is added is the index it will get: if the third row matches,
    // length() is 2. Without a match the first row is selected.
    int selected = 0;
    for (const RestaurantEnum* row : RestaurantEnum::values()) {
        if (row == config.restaurant) selected = comboRestaurant()->length();
        comboRestaurant()->addItem(row->toString(), row->id);
    }
    comboRestaurant()->setSelectedIndex(selected);
    selected = 0;
    for (const LanguageEnum* row : LanguageEnum::values()) {
        if (row == L::instance().locale()) selected = comboLanguage()->length();
        comboLanguage()->addItem(row->name, row->code);
    }
    comboLanguage()->setSelectedIndex(selected);

    // A null version is shown as the word "null", an empty one as nothing, so the staff can tell
    // the two apart.
    const QString version = config.configVersion.isNull() ? u"null"_s : config.configVersion;
    tfAppVersion()->setText(u"v: "_s +
                            context().port<platform::device::ApplicationPort>().version() +
                            u" | config: "_s + version);
}

// The restaurant is stored by its visible label but the language by the code kept as row data, so
// changing what fill() puts in the rows changes the saved file.
QJsonObject ConfigPage::settingsObject() const {
    return QJsonObject{{u"debug"_s, checkboxServer()->selected()},
                       {u"restaurant"_s, comboRestaurant()->selectedLabel()},
                       {u"seatNumber"_s, tfSeatNumber()->text()},
                       {u"prodServer"_s, tfProdServer()->text()},
                       {u"devServer"_s, tfDevServer()->text()},
                       {u"socketHub"_s, tfSocketHub()->text()},
                       {u"language"_s, comboLanguage()->selectedData().toString()}};
}

void ConfigPage::onTap(platform::Event& e) {
    auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
    // A click may land on a part inside a button, so the test is containment and not equality.
    auto hit = [target](const std::shared_ptr<Button>& button) { return button->contains(target); };
    auto& launcher = context().port<platform::device::LauncherPort>();
    if (hit(btnSave()))
        store(SAVE);
    else if (hit(btnReboot()))
        store(REBOOT);
    else if (hit(btnSettings()))
        launcher.open(INTENT_SETTINGS);
    else if (hit(btnNetwork()))
        launcher.open(INTENT_NETWORK);
    else if (hit(btnBrowser()))
        launcher.open(ConfigManager::systemPageUrl());
}

void ConfigPage::store(const QString& button) {
    // Kept before the permission check, because write() may run much later and needs it to decide
    // on the reboot. If another button is tapped meanwhile, the later one counts.
    _pending = button;
    platform::io::FileSystem& files = context().port<platform::io::FileSystem>();
    switch (files.permission()) {
        case Permission::Granted:
            write();
            return;
        // Nothing is applied or written, and the form stays as it is.
        case Permission::Refused:
            return;
        case Permission::Undecided: {
            // The request belongs to _permission, which onRemoved() leaves alone. Any answer but
            // Granted ends the attempt.
            files.requestPermission(_permission, [this](Permission answer) {
                if (answer == Permission::Granted) write();
            });
            return;
        }
    }
}

// Applies first and saves second, so the running program has the new debug flag even when the file
// cannot be written.
void ConfigPage::write() {
    const QJsonObject settings = settingsObject();
    ConfigManager::setDebug(checkboxServer()->selected());
    try {
        ConfigManager::instance().init(settings);
    } catch (const ConfigError& e) {
        // A rejected configuration is only logged; the form's values are still written to the
        // file.
        Log::log(u"ConfigPage: "_s + QString::fromUtf8(e.what()));
    }
    const QByteArray text = QJsonDocument(settings).toJson();
    if (!context().port<platform::io::FileSystem>().write(Root::Documents, _configFile, text)) {
        // Said with the path, so that the staff know which file to look at; a
        // reboot would start without the settings, so none follows.
        Log::alert(NOT_SAVED + u"\n"_s +
                       QDir::cleanPath(ConfigManager::documentsDir() + u"/"_s + _configFile),
                   TITLE);
        return;
    }
    Log::log(SAVED);
    // Reached only after a successful write, so a reboot never follows a failed save.
    if (_pending == REBOOT) _rebootTimer.start();
}

// Leaving within the two seconds cancels the reboot, but the saved file stays. The click listener
// goes too and is added only in the constructor, so a removed page does not react when it is shown
// again.
void ConfigPage::onRemoved() {
    _scope.clear();
    _rebootTimer.stop();
}

}  // namespace views

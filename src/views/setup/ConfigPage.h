#pragma once

#include "platform/events/Timer.h"
#include "views/setup/mcConfigPage.h"

#include <QJsonObject>
#include <QString>

#include <chrono>

namespace views {

// The set-up form of the staff who install a tablet. It shows the settings as
// they stand when it is built and never refreshes them. Save and reboot apply
// the form's settings and write them to the settings file whole (once file
// access is granted); reboot then quits, so that the next launch starts with
// them. Three buttons open the Android settings, the Ethernet settings app and
// the chain's system page through the operating system. No back button: the
// staff leave through the wheel menu.
class ConfigPage : public mcConfigPage {
public:
    static inline const QString SAVE = QStringLiteral("save");
    static inline const QString REBOOT = QStringLiteral("reboot");
    static constexpr std::chrono::milliseconds REBOOT_DELAY{2000};
    static inline const QString INTENT_START = QStringLiteral(
        "intent:#Intent;action=android.intent.action.MAIN;"
        "category=android.intent.category.LAUNCHER;");
    static inline const QString INTENT_SETTINGS =
        INTENT_START + QStringLiteral("component=com.android.settings/.Settings;end");
    static inline const QString INTENT_NETWORK =
        INTENT_START + QStringLiteral("component=com.dog.ethernet/.MainActivity;end");
    // Allowed characters of the text fields.
    static inline const QString SERVER_CHARS = QStringLiteral("0-9a-z./:");
    static inline const QString HUB_CHARS = QStringLiteral("a-zA-Z");
    static inline const QString SEAT_CHARS = QStringLiteral("0-9");
    static inline const QString SAVED = QStringLiteral("Config File saved");
    static inline const QString NOT_SAVED =
        QStringLiteral("config_dorv.txt konnte nicht gespeichert werden:");
    static inline const QString TITLE = QStringLiteral("Achtung");

    ConfigPage();
    QString typeName() const override { return QStringLiteral("ConfigPage"); }

    // The settings object of the form as it stands: every key of the settings
    // file but "version", the seat as text.
    QJsonObject settingsObject() const;
    // The button that started the current write, "save" or "reboot"; empty before.
    const QString& pending() const { return _pending; }
    bool rebooting() const { return _rebootTimer.running(); }

private:
    void fill();
    void onTap(platform::Event& e);
    void store(const QString& button);
    void write();
    void onRemoved();

    QString _configFile;
    QString _pending;
    platform::Timer _rebootTimer;
    // The answer to a permission request; it may come after the page has left the stage.
    platform::Scope _permission;
    platform::Scope _scope;
};

}  // namespace views

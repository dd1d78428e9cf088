#pragma once

#include "platform/runtime/Context.h"
#include "platform/runtime/Settings.h"

#include <QByteArray>
#include <QJsonValue>
#include <QRect>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

namespace data {
class Customer;
}  // namespace data

namespace core {

class RestaurantEnum;

// The settings could not be applied: not a JSON object, or no known branch.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one holder of the kiosk's configuration: built-in constants, the debug and
// hub switches, the settings file's values, the issuer code and the logged-in
// guest. What the deployment decides (addresses, folders, the access code) comes
// from the run's settings (`--set NAME=VALUE`), with the defaults of
// `settingDefaults()`.
class ConfigManager : public platform::Single<ConfigManager> {
public:
    static constexpr const char* kSingletonError = "Singleton - use Config.instance";

    static constexpr unsigned DORV_VERSION_CODE = 2;
    static inline const QRect SCREEN{0, 0, 1280, 800};
    static constexpr unsigned ACCENT_COLOR = 0xC1C241;
    static constexpr unsigned ACCENT_COLOR2 = 0xF5984E;
    static constexpr platform::Millis PULLING_INTERVAL{900000};
    static inline const QString CONFIG_FILE_NAME = QStringLiteral("config_dorv.txt");
    static inline const QString PATH_INTRO_DIRECTORY = QStringLiteral("img_intro/");
    static inline const QString MEDIA_QUERY =
        QStringLiteral("?quality=80&format=jpg&mode=max&width=");

    // Paths relative to the documents folder, and addresses under the
    // static-content base and the media service, read from the settings at each use.
    static QString PATH_CONFIG_FILE();
    static QString PATH_INTRO_CONFIG_FILE();
    static QString URL_MVX_ASSETS();
    static QString URL_JSON_LOCATION();
    static QString URL_JSON_FAVORITES();
    static QString URL_JSON_INTRO();
    static QString URL_INTRO_IMAGES();
    static QString URL_JSON_APPLICATION_MODE();
    static QString URL_MEDIA_ASSETS_PROD();
    static QString URL_MEDIA_ASSETS_DEV();

    // The run's settings (platform::Settings) that this class answers for.
    static QString applicationId() { return platform::Settings::applicationId(); }
    // The static-content base and the media service address, each ending in "/".
    static QString staticBase();
    static QString mediaBase();
    static QString probeUrl() { return platform::Settings::probeUrl(); }
    static QString systemPageUrl() { return platform::Settings::systemPageUrl(); }
    static QString caBundle() { return platform::Settings::caBundle(); }
    // The two folders; an empty setting means the platform's own folder.
    static QString documentsDir() { return platform::Settings::documentsDir(); }
    static QString storageDir() { return platform::Settings::storageDir(); }
    static QString accessCode() { return platform::Settings::accessCode(); }
    // The public key that a content module's signature must verify with.
    static QString contentModuleKey() { return platform::Settings::contentModuleKey(); }

    // The app-wide switches, read at each use; both are on until changed.
    static bool debug() { return instance()._debug; }
    static void setDebug(bool on) { instance()._debug = on; }
    static bool signal() { return instance()._signal; }
    static void setSignal(bool on) { instance()._signal = on; }

    ConfigManager();
    ~ConfigManager();

    // Applies a settings object in the file's key order. Throws ConfigError when
    // it is no object or names no known branch; what came before stays applied.
    void init(const QJsonValue& settings);
    // Parses the settings file's bytes (UTF-8 JSON) and applies them as init does.
    void initFromBytes(const QByteArray& utf8);

    // The REST base of API 1 or 2 (second server) or 3 (main server); empty otherwise.
    QString getUrl(unsigned api) const;
    // The hub's address for API 3; empty otherwise.
    QString getSocketUrl(unsigned api) const;
    QString getMediaUrl(const QString& fileName, int width) const;

    // Branch id and seat, each zero-padded to three digits.
    static QString issuerCode(int branchId, quint32 seat);

    // Server base addresses: scheme and host, no trailing slash. A null text is
    // "no value" (a settings file without the key).
    QString prodServer;
    QString prodServerApi1;
    QString devServer;
    QString devServerApi1;
    const RestaurantEnum* restaurant = nullptr;
    quint32 seatNumber = 0;
    QString socketHub;
    QString issuer;
    std::shared_ptr<data::Customer> customer;
    QString configVersion;

private:
    QString mainServer() const { return _debug ? devServer : prodServer; }
    QString secondServer() const { return _debug ? devServerApi1 : prodServerApi1; }

    bool _debug = true;
    bool _signal = true;
};

}  // namespace core

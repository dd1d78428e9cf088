/*
 * Applies the settings document to the kiosk's configuration and builds the addresses derived from
 * it. The constructor takes defaults from the run's settings, init lays the document's values over
 * them, and the issuer code is computed last, from branch and seat. Server and media addresses are
 * put together at the time of the call, so switching debug changes what the getters return from
 * then on. A value of the wrong type is mostly logged and ignored, while a document that is no
 * object or has no known branch throws.
 */
#include "core/ConfigManager.h"

#include "core/DecimalText.h"
#include "core/Log.h"
#include "core/enum/LanguageEnum.h"
#include "core/enum/RestaurantEnum.h"
#include "core/i18n/L.h"
#include "platform/net/UrlEncoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>

using namespace Qt::StringLiterals;

namespace core {

namespace {

// Paths are appended to the result directly, so it must end in exactly the slash they expect. An
// address that has one is left alone, and an empty one becomes "/".
QString withSlash(QString address) {
    if (!address.endsWith(QLatin1Char('/'))) address += QLatin1Char('/');
    return address;
}

// A value of the wrong type is not taken: the field keeps what it held, and
// a debug line names the key.
void refuse(const QString& key) {
    Log::log(u"settings: \""_s + key + u"\" has the wrong type, kept as it was"_s);
}

// A JSON null counts as an absent key, so it clears a text field instead of being refused.
bool missing(const QJsonValue& v) {
    return v.isUndefined() || v.isNull();
}

// A text key: a missing key leaves no value.
void takeText(const QJsonObject& o, const QString& key, QString& field) {
    const QJsonValue v = o.value(key);
    if (missing(v))
        field = QString();
    else if (v.isString())
        field = v.toString();
    else
        refuse(key);
}

// A number's whole part, wrapped modulo 2^32 (so -1 is 4294967295).
quint32 toUint32(double d) {
    if (!std::isfinite(d)) return 0;
    // The value has to be within 0 and 2^32 - 1 before the cast, as converting a double outside
    // the target's range is undefined. For example 4294967301.9 is cut to 4294967301 and wraps to
    // 5.
    double m = std::fmod(std::trunc(d), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<quint32>(m);
}

// Accepts the number 5 as well as the text "5", with spaces around it or not. Text such as "5a"
// and other types give seat 0, so unlike the text keys a bad seat does not keep its old value.
quint32 seatFrom(const QJsonValue& v) {
    if (v.isDouble()) return toUint32(v.toDouble());
    if (v.isString()) {
        bool ok = false;
        double d = v.toString().trimmed().toDouble(&ok);
        return ok ? toUint32(d) : 0;
    }
    return 0;
}

// Pads but does not cut: 5 becomes "005" and 1234 stays "1234". The 64-bit parameter holds both a
// signed branch id and the full range of a seat.
QString padded3(qint64 n) {
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

}  // namespace

QString ConfigManager::staticBase() {
    return withSlash(platform::Settings::staticBase());
}
QString ConfigManager::mediaBase() {
    return withSlash(platform::Settings::mediaBase());
}

QString ConfigManager::PATH_CONFIG_FILE() {
    return applicationId() + "/" + CONFIG_FILE_NAME;
}
QString ConfigManager::PATH_INTRO_CONFIG_FILE() {
    return applicationId() + "/" + PATH_INTRO_DIRECTORY + "config.json";
}
QString ConfigManager::URL_MVX_ASSETS() {
    return staticBase() + "dorv2_landscape_assets/mvx/";
}
QString ConfigManager::URL_JSON_LOCATION() {
    return staticBase() + "dorv2_landscape_assets/locations.json";
}
QString ConfigManager::URL_JSON_FAVORITES() {
    return staticBase() + "dorv2_landscape_assets/favorites.json";
}
QString ConfigManager::URL_JSON_INTRO() {
    return staticBase() + "dorv2_landscape_assets/img_intro/config.json";
}
QString ConfigManager::URL_INTRO_IMAGES() {
    return staticBase() + "dorv2_landscape_assets/img_intro/";
}
QString ConfigManager::URL_JSON_APPLICATION_MODE() {
    return staticBase() + "signal.json";
}
QString ConfigManager::URL_MEDIA_ASSETS_PROD() {
    return mediaBase() + "media/";
}
QString ConfigManager::URL_MEDIA_ASSETS_DEV() {
    return mediaBase() + "dev-media/";
}

// The two Api1 addresses are set here and not by init, so a settings document cannot change them.
ConfigManager::ConfigManager()
    : prodServer(platform::Settings::prodServer()),
      prodServerApi1(platform::Settings::prodServerApi1()),
      devServer(platform::Settings::devServer()),
      devServerApi1(platform::Settings::devServerApi1()),
      socketHub(platform::Settings::socketHub()) {}

ConfigManager::~ConfigManager() = default;

void ConfigManager::init(const QJsonValue& settings) {
    if (!settings.isObject()) throw ConfigError("the settings are not a JSON object");
    const QJsonObject o = settings.toObject();

    const QJsonValue debug = o.value("debug"_L1);
    // The switch starts out on, but a document without the key turns it off. A value of the wrong
    // type leaves it as it was.
    if (missing(debug))
        _debug = false;
    else if (debug.isBool())
        _debug = debug.toBool();
    else
        refuse(u"debug"_s);

    // A numeric version is turned into text first, because takeText would refuse it.
    const QJsonValue version = o.value("version"_L1);
    if (version.isDouble())
        configVersion = decimalText(version.toDouble());
    else
        takeText(o, u"version"_s, configVersion);

    seatNumber = seatFrom(o.value("seatNumber"_L1));
    takeText(o, u"prodServer"_s, prodServer);
    takeText(o, u"devServer"_s, devServer);
    takeText(o, u"socketHub"_s, socketHub);

    const QJsonValue language = o.value("language"_L1);
    if (language.isString()) {
        // An unknown language code leaves the locale unchanged and is not logged.
        if (const LanguageEnum* row = LanguageEnum::byCode(language.toString()))
            L::instance().setLocale(row);
    } else if (!missing(language)) {
        refuse(u"language"_s);
    }

    const QJsonValue branch = o.value("restaurant"_L1);
    const RestaurantEnum* row =
        branch.isString() ? RestaurantEnum::byName(branch.toString()) : nullptr;
    // The branch and issuer of an earlier init stay as they were.
    if (!row) throw ConfigError("the settings name no known restaurant");
    restaurant = row;
    // This must follow both the seat and the branch. Branch 98 with seat 5 gives "098005".
    issuer = issuerCode(restaurant->id, seatNumber);
}

void ConfigManager::initFromBytes(const QByteArray& utf8) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    // Parse errors are turned into ConfigError, so callers handle unreadable and unusable settings
    // with one catch.
    if (error.error != QJsonParseError::NoError)
        throw ConfigError(("the settings are not JSON: " + error.errorString()).toStdString());
    // A top-level array is handed on as an array, so that init rejects it as it does other values
    // that are not objects.
    init(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
}

QString ConfigManager::getUrl(unsigned api) const {
    if (api == 1 || api == 2) return secondServer() + "/api";
    if (api == 3) return mainServer() + "/api";
    return {};
}

QString ConfigManager::getSocketUrl(unsigned api) const {
    return api == 3 ? mainServer() + "/signalr" : QString();
}

QString ConfigManager::getMediaUrl(const QString& fileName, int width) const {
    // The name is encoded because a "?" or "&" in it would otherwise run into the query.
    // MEDIA_QUERY ends in "width=", so the number must come last, as in "width=309".
    return (_debug ? URL_MEDIA_ASSETS_DEV() : URL_MEDIA_ASSETS_PROD()) +
           platform::net::encodeComponent(fileName) + MEDIA_QUERY + QString::number(width);
}

QString ConfigManager::issuerCode(int branchId, quint32 seat) {
    return padded3(branchId) + padded3(seat);
}

}  // namespace core

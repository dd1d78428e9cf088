/*
 * Keeps one hub connection going and carries messages between it and the models. The constructor
 * attaches the state listener and the client methods before start(), so they are in place for the
 * first events. State changes then drive two scheduled jobs: _restart, which begins a fresh
 * connection after DISCONNECTED, and _outage, which tells PullingManager that the hub has been
 * gone too long. Incoming payloads pass through response(), which throws on a wrong shape before a
 * model is touched; outgoing calls go through _proxy and carry the issuer.
 */
#include "hub/SignalRManager.h"

#include "platform/runtime/Settings.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "core/event/AppEvent.h"
#include "data/PullingManager.h"
#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"
#include "data/models/vo/Customer.h"
#include "hub/async/Value.h"
#include "hub/signalr/SignalREvent.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;
using namespace std::chrono_literals;

namespace hub {

namespace {

// The payload of every client method the kiosk takes.
class ResponseObject : public ISignalRObject {
public:
    // A value that is not an object reads as an empty one and so fails at the timeStamp check; a
    // stamp sent as a number is refused as well.
    void parse(const QJsonValue& value) override {
        const QJsonObject o = value.toObject();
        data = o.value(u"data"_s);
        issuer = o.value(u"issuer"_s).toString();
        const QJsonValue stamp = o.value(u"timeStamp"_s);
        timeStamp = stamp.isString() ? QDateTime::fromString(stamp.toString(), Qt::ISODateWithMs)
                                     : QDateTime();
        if (!timeStamp.isValid()) throw Error(u"The message has no valid timeStamp."_s);
    }
    QJsonValue data;
    QString issuer;
    QDateTime timeStamp;
    QString clientType;
};

// The reference points into the object that the payload shares, so it must not be kept beyond the
// payload's life.
const ResponseObject& response(const QVariant& payload) {
    auto object = std::dynamic_pointer_cast<ResponseObject>(payload.value<SignalRObjectPtr>());
    if (!object) throw Error(u"The message carries no single payload."_s);
    return *object;
}

QString jsonText(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Once switched on, the connection log writes every frame; an "ssoLogin" frame
// carries the guest's access token in "at", which no log may hold.
QString withoutAccessToken(const QString& line) {
    // The optional backslashes let the pattern match both "at":"abc" and the escaped
    // \"at\":\"abc\" of JSON nested in a string. The value ends at the next quote or backslash, so
    // the closing quote survives.
    static const QRegularExpression at(uR"((\\?"at\\?"\s*:\s*\\?")[^"\\]*)"_s);
    return QString(line).replace(at, u"\\1(hidden)"_s);
}

// Only a null QString becomes JSON null; an empty but non-null one is sent as "".
QJsonValue textOrNull(const QString& text) {
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// toArray() would turn a wrong type into an empty list and hide the mistake, hence the check
// first.
QJsonArray rowsOf(const ResponseObject& r) {
    if (!r.data.isArray()) throw Error(u"The message's data is not a list."_s);
    return r.data.toArray();
}

}  // namespace

SignalRManager::SignalRManager() {
    ConfigManager& config = ConfigManager::instance();
    _connection.on<SignalRStateChangedEvent>(
        _scope, SignalREvent::STATE_CHANGED, [this](SignalRStateChangedEvent& e) {
            Log::log(u"SignalR onStateChange: "_s + stateText(e.newState));
            onStateChange(e.newState);
            dispatchEvent(SignalREvent::STATE_CHANGED);
        });
    _connection.logOutput([](const QString& line) {
        platform::debugLine(platform::hubConnectionArea(), withoutAccessToken(line));
    });
    _connection.init(config.getSocketUrl(3), {}, false);
    _proxy = &_connection.createHubProxy(config.socketHub);
    const PayloadClass type = payloadClass<ResponseObject>();
    _proxy->on(LISTEN_KEEP_ALIVE, type, [this](const QVariant& p) { onKeepAlive(p); });
    _proxy->on(LISTEN_AVAILABILITY_UPDATE, type,
               [this](const QVariant& p) { onAvailabilityUpdate(p); });
    _proxy->on(LISTEN_PRODUCT_CHANGE, type, [this](const QVariant& p) { onProductChange(p); });
    _proxy->on(LISTEN_CATEGORY_CHANGE, type, [this](const QVariant& p) { onCategoryChange(p); });
    _proxy->on(LISTEN_SSO_LOGIN, type, [this](const QVariant& p) { onSsoLogin(p); });
    // A start whose socket did not open stands as CONNECTED, and its
    // registration goes nowhere; the reconnect that opens a socket sends it
    // again. A registration the server answered is not repeated.
    _connection.addEventListener(_scope, SignalREvent::RECONNECTED, [this](platform::Event&) {
        if (_registration && !_registration->isCompleted()) registerRestaurant();
    });
    start();
}

// Clearing _restart lets the next DISCONNECTED schedule again. The outage clock is armed here too,
// so an attempt that never connects still leads to polling. The await callback runs on failure as
// well as success, which is why it looks at the state.
void SignalRManager::start() {
    _started = true;
    _restart = 0;
    watchOutage();
    _connection.start()->await(_scope.guard([this] {
        if (_connection.state() == ConnectionState::CONNECTED) registerRestaurant();
    }));
}

void SignalRManager::onStateChange(const ConnectionState* state) {
    auto& scheduler = platform::Context::current().scheduler();
    if (state == ConnectionState::CONNECTED) {
        _connectedAt = scheduler.now();
        if (_outage) scheduler.cancel(_outage);
        _outage = 0;
        PullingManager::instance().setHubDown(false);
        return;
    }
    watchOutage();
    if (state != ConnectionState::DISCONNECTED || !_started) return;
    // Only a connection that lasted resets the growing pause: one lost 75000 ms after CONNECTED
    // does, one lost after 20000 ms does not. Setting -1 afterwards keeps a failed restart from
    // counting the earlier connection's time again.
    if (_connectedAt >= 0 && platform::Millis(scheduler.now() - _connectedAt) >= HELD)
        _restartPause.reset();
    _connectedAt = -1;
    scheduleRestart();
}

// A nonzero _restart means a start is already pending, so repeated DISCONNECTED events cannot
// queue a second one.
void SignalRManager::scheduleRestart() {
    if (_restart) return;
    auto& context = platform::Context::current();
    const bool byServer = _connection.endedByServer();
    const platform::Millis pause = byServer ? _restartPause.longest() : _restartPause.next();
    Log::log(u"SignalR: the connection has ended"_s +
             (byServer ? u" by the server's command"_s : QString()) +
             u"; a fresh one in %1 s"_s.arg(qRound(pause / 1s)));
    _restart = context.scheduler().callLater(_scope, pause, [this] {
        Log::log(u"SignalR: starting a fresh connection"_s);
        start();
    });
}

// An armed clock is left alone, so the window runs from the first loss and is not stretched by the
// state changes of later attempts. Only CONNECTED cancels it.
void SignalRManager::watchOutage() {
    if (_outage || _connection.state() == ConnectionState::CONNECTED) return;
    _outage = platform::Context::current().scheduler().callLater(
        _scope, platform::Settings::hubReconnectWindow(), [this] {
            // The id is dropped first because this job is spent; a stale one would stop
            // watchOutage() from arming the next.
            _outage = 0;
            if (_connection.state() != ConnectionState::CONNECTED)
                PullingManager::instance().setHubDown(true);
        });
}

// Each call replaces _registration, so the RECONNECTED handler judges the newest attempt alone.
void SignalRManager::registerRestaurant() {
    _registration = _proxy->invoke(SEND_REGISTER_RESTAURANT, {textOrNull(issuer())});
    // Failed by a reconnect or a disconnect when the server never answered.
    _registration->catchWith([] {});
}

SignalRManager::~SignalRManager() = default;

QString SignalRManager::issuer() const {
    return ConfigManager::instance().issuer;
}

QString SignalRManager::timeStamp() {
    QDateTime utc = platform::Context::current().scheduler().wallNow().toUTC();
    // Seconds are cut off, not rounded: 14:07:59 gives 14:07:00Z.
    return utc.toString(u"yyyy-MM-dd'T'HH:mm"_s) + u":00Z"_s;
}

// The payload's content is unused, but response() still checks it, so a malformed message throws
// and gets no answer.
void SignalRManager::onKeepAlive(const QVariant& payload) {
    response(payload);
    QJsonObject alive{{u"timeStamp"_s, timeStamp()}, {u"issuer"_s, textOrNull(issuer())}};
    _proxy->invoke(SEND_ALIVE, {jsonText(alive)});
}

void SignalRManager::onAvailabilityUpdate(const QVariant& payload) {
    const ResponseObject& r = response(payload);
    Log::log(u"SignalR onAvailabilityUpdate"_s);
    if (!r.data.isObject()) throw Error(u"The message's data is not an object."_s);
    const QJsonObject data = r.data.toObject();
    const QJsonValue id = data.value(u"productId"_s);
    // The id may arrive as a number or as text. Seventeen digits keep 123456789 as "123456789",
    // where the default precision of six would give "1.23457e+08".
    const QString productId =
        id.isDouble() ? QString::number(id.toDouble(), 'g', 17) : id.toString();
    ProductModel::instance().updateAvailability(
        productId, isTruthy(QVariant::fromValue(data.value(u"isActive"_s))));
}

void SignalRManager::onProductChange(const QVariant& payload) {
    const ResponseObject& r = response(payload);
    Log::log(u"SignalR onProductChange"_s);
    // The list is checked before the first update; a row that is not an object reaches update() as
    // an empty object.
    for (const auto& row : rowsOf(r)) ProductModel::instance().update(row.toObject());
}

void SignalRManager::onCategoryChange(const QVariant& payload) {
    const ResponseObject& r = response(payload);
    Log::log(u"SignalR onCategoryChange"_s);
    for (const auto& row : rowsOf(r)) CategoryModel::instance().update(row.toObject());
}

void SignalRManager::onSsoLogin(const QVariant& payload) {
    const ResponseObject& r = response(payload);
    // The token is never written anywhere but into the guest.
    const QString token = r.data.toObject().value(u"at"_s).toString();
    // The customer is replaced before SSO_LOGIN goes out, so listeners already find the new guest.
    ConfigManager::instance().customer = std::make_shared<Customer>(token);
    dispatchEvent(AppEvent::SSO_LOGIN);
}

TaskPtr SignalRManager::callService(bool open) {
    const ConfigManager& config = ConfigManager::instance();
    QJsonObject data{{u"restaurantId"_s, config.restaurant ? QJsonValue(config.restaurant->id)
                                                           : QJsonValue(QJsonValue::Null)},
                     {u"dorvNo"_s, double(config.seatNumber)},
                     {u"callState"_s, open}};
    // The hub method takes one string argument, so the whole call is packed as compact JSON text,
    // as in onKeepAlive().
    QJsonObject call{
        {u"timeStamp"_s, timeStamp()}, {u"issuer"_s, textOrNull(issuer())}, {u"data"_s, data}};
    // The proxy drops an invocation while the connection is not connected.
    if (_connection.state() != ConnectionState::CONNECTED) return nullptr;
    return _proxy->invoke(SEND_SERVICE_CALL, {jsonText(call)});
}

}  // namespace hub

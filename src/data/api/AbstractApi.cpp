/*
 * Carries a client's request from send() to one of its ends and keeps the busy state in step.
 * send() stores the endpoint row, and load() clears the last answer's code and headers; the status
 * notice fills them again, and onLoaded() judges the answer by that code. A failed transfer goes
 * through onIOError() instead. The endpoint and the request record are shared by a client's calls,
 * so they describe the latest one sent.
 */
#include "data/api/AbstractApi.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "platform/net/UrlEncoding.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

using platform::Event;
using platform::net::HttpHeader;
using platform::net::HttpStatusEvent;

AbstractApi::AbstractApi() {
    urlRequest.idleTimeout = IDLE_TIMEOUT;
    urlRequest.contentType = JSON;
    urlRequest.headers = {standingHeader()};
    on<HttpStatusEvent>(_scope, HTTP_RESPONSE_STATUS,
                        [this](HttpStatusEvent& e) { onHTTPStatus(e); });
    addEventListener(_scope, COMPLETE, [this](Event& e) { onLoaded(e); });
    addEventListener(_scope, IO_ERROR, [this](Event& e) { onIOError(e); });
}

AbstractApi::~AbstractApi() = default;

HttpHeader AbstractApi::standingHeader() {
    return {HEADER_VERSION, QString::number(ConfigManager::DORV_VERSION_CODE)};
}

void AbstractApi::load(const platform::net::HttpRequest& request) {
    Log::log(request.method + QLatin1Char(' ') + request.url);
    // The code and headers of this exchange, none until it is answered.
    _httpResponseCode = 0;
    _httpResponseHeaders.clear();
    setStatus(DorvLoaderStatus::BUSY);
    ++_loads;
    HttpLoader::load(request);
}

void AbstractApi::send(const Endpoint& endpoint, const QString& url, const QByteArray& body) {
    _endpoint = endpoint;
    urlRequest.method = endpoint.method;
    urlRequest.url = url;
    urlRequest.body = body;
    load(urlRequest);
}

void AbstractApi::close() {
    HttpLoader::close();
    setStatus(DorvLoaderStatus::IDLE);
}

void AbstractApi::closeLoad(quint64 number) {
    // A caller holding number 4 changes nothing once load 5 has started, nor after its own load
    // has ended and the status is IDLE.
    if (number == _loads && _status == DorvLoaderStatus::BUSY) close();
}

QString AbstractApi::dayCodeFor(const QDate& d) {
    // Year 2031, month 2, day 9 gives 310000 + 200 + 9 = 310209. Nothing is padded, so a year
    // ending in 05 gives five digits.
    const quint64 yymmdd = static_cast<quint64>(d.year() % 100) * 10000 + d.month() * 100 + d.day();
    // Qt counts Monday as 1 and Sunday as 7; the table starts on Sunday.
    const QChar letter = platform::Settings::dayCodeLetters().at(d.dayOfWeek() % 7);
    return letter + QString::number(yymmdd * platform::Settings::dayCodeMultiplier());
}

QString AbstractApi::getAuthCode() const {
    // Worked out at each call because the code changes at local midnight; a header kept overnight
    // would carry the old one.
    return dayCodeFor(platform::Context::current().scheduler().wallNow().toLocalTime().date());
}

QString AbstractApi::encodeComponent(const QString& value) {
    return platform::net::encodeComponent(value);
}

bool AbstractApi::reads(quint32 status) const {
    switch (_endpoint.readWhen) {
        case ReadWhen::Status200:
            return status == 200;
        case ReadWhen::StatusNot204:
            return status != 204;
        case ReadWhen::Never:
            return false;
    }
    return false;
}

void AbstractApi::onHTTPStatus(HttpStatusEvent& event) {
    Log::log(u"http status code: "_s + QString::number(event.status));
    _httpResponseCode = static_cast<quint32>(event.status);
    _httpResponseHeaders = event.headers;
}

void AbstractApi::onLoaded(Event&) {
    if (_httpResponseCode >= 400) {
        onError();
        setStatus(DorvLoaderStatus::IDLE);
        return;
    }
    // With Never, or with StatusNot204 and a 204, processResponse() is skipped and the answer is
    // announced unread. When it returns false, the exchange ends without an announcement.
    if (reads(_httpResponseCode) && !processResponse()) {
        setStatus(DorvLoaderStatus::IDLE);
        return;
    }
    announce();
}

void AbstractApi::onIOError(Event& e) {
    const auto* failure = dynamic_cast<const platform::net::HttpErrorEvent*>(&e);
    Log::log(u"transfer failed: "_s + (failure ? failure->text : u"no reason given"_s) + u" | "_s +
             urlRequest.method + QLatin1Char(' ') + urlRequest.url);
    onError();
    // IDLE comes before CLEAR, so a listener may load again at once; set afterwards, it would
    // overwrite the BUSY of that new load.
    setStatus(DorvLoaderStatus::IDLE);
    dispatchEvent(CLEAR);
}

void AbstractApi::onError() {
    if (!_endpoint.errorTextId.isEmpty()) showErrorDialog(L::i18n(_endpoint.errorTextId));
}

void AbstractApi::announce() {
    // Runs while the status is still BUSY, as the last chance to adjust results before listeners
    // see them.
    beforeAnnounce();
    setStatus(DorvLoaderStatus::IDLE);
    AppEvent e(AppEvent::LOADING_COMPLETE);
    dispatchEvent(e);
}

void AbstractApi::showErrorDialog(const QString& text) {
    if (_alertsShown)
        Log::alert(text, L::i18n(Index::DIALOG_ERROR_TITLE));
    else
        Log::log(u"not shown again: "_s + text);
}

bool AbstractApi::parseData() {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // On a parse error `data` keeps what it held before.
    if (error.error != QJsonParseError::NoError) return false;
    data = QVariant::fromValue(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
    return true;
}

QJsonValue AbstractApi::jsonData() const {
    // Anything but a parsed value yields null, whose toObject() and toArray() are empty, so
    // callers can convert without a check.
    return data.metaType() == QMetaType::fromType<QJsonValue>() ? data.value<QJsonValue>()
                                                                : QJsonValue();
}

}  // namespace data

#pragma once

#include "core/enum/DorvLoaderStatus.h"
#include "platform/net/HttpLoader.h"

#include <QDate>
#include <QJsonValue>
#include <QString>

namespace data {

// The base of every back-end client: one exchange object with one request
// record reused for all its calls, the busy state, the announcements and the
// error dialog.
//
// A client announces an answer below 400 with "event-loading-complete" once it
// has read it, handles 400 or more itself without announcing, and announces a
// failed transfer with CLEAR after its own error handling. Its own handlers are
// registered at construction, so they run before any outside listener of the
// exchange's notices.
//
// Adding a client: build the header list in the constructor (or per call),
// take its calls' rows from ApiEndpoints (method, when the body is read, the
// alert's text id), call send() with the address and body, and override
// processResponse() when the body must be read into something. A value from
// outside that goes into an address passes through encodeComponent().
class AbstractApi : public platform::net::HttpLoader {
public:
    static inline const QString CLEAR = QStringLiteral("clear");
    // A request that receives nothing for this long ends as a failed transfer.
    static constexpr platform::Millis IDLE_TIMEOUT{3000};
    // The same for a save (an order, a high-score entry). A busy restaurant
    // network may answer it late after the server has taken it: reported as
    // failed, it would make the guest send it twice.
    static constexpr platform::Millis SAVE_IDLE_TIMEOUT{30000};

    // When a client reads the body of an answer below 400.
    enum class ReadWhen { Status200, StatusNot204, Never };

    // One row of a client's calls.
    struct Endpoint {
        QString method;
        ReadWhen readWhen;
        // The text id of the alert for 400 or more and failed transfers;
        // empty: the client stays silent (or overrides onError()).
        QString errorTextId;
    };

    ~AbstractApi() override;

    core::DorvLoaderStatus status() const { return _status; }
    // Off: the client's alerts are only logged (a retry of a load whose
    // failure was shown once already).
    void setAlertsShown(bool on) { _alertsShown = on; }
    quint32 httpResponseCode() const { return _httpResponseCode; }
    const platform::net::HttpHeaderList& httpResponseHeaders() const {
        return _httpResponseHeaders;
    }
    // Aborts the running exchange: no notice, no announcement; IDLE.
    void close() override;
    // Which load the client made last, counted from 1. A caller that keeps the
    // number of its own load can end it without ending a later caller's.
    quint64 loadNumber() const { return _loads; }
    // close(), only while load `number` is the one that runs.
    void closeLoad(quint64 number);

    // The day code for a local date: a letter of the agreed table by weekday
    // (Sunday first) and yymmdd times the agreed multiplier. Both come from
    // the settings "dayCodeLetters" and "dayCodeMultiplier" and are never logged.
    static QString dayCodeFor(const QDate& localDate);
    // A value from outside put into an address as a path segment or query
    // value: every character but the unreserved ones percent-encoded, so a
    // plain id stays as it is.
    static QString encodeComponent(const QString& value);

    // Header names and values of the endpoint table.
    static inline const QString HEADER_VERSION = QStringLiteral("X-Dorv-Version");
    static inline const QString HEADER_ACCEPT = QStringLiteral("Accept");
    static inline const QString HEADER_DAY_CODE = QStringLiteral("X-Dorv");
    static inline const QString JSON = QStringLiteral("application/json");

protected:
    AbstractApi();

    // Logs the method and address, then starts the exchange. A client whose
    // previous request still runs abandons it here without any notice: the
    // old exchange is closed and its answer never read, the client stays
    // BUSY, and only the new request ends in one of the usual ends.
    void load(const platform::net::HttpRequest& request) override;
    // Sets the call's method, address and body on the request record and loads it.
    void send(const Endpoint& endpoint, const QString& url, const QByteArray& body = {});

    void setStatus(core::DorvLoaderStatus status) { _status = status; }
    // The day code of the device's local date now.
    QString getAuthCode() const;
    // The standing header, "X-Dorv-Version" with the version code.
    static platform::net::HttpHeader standingHeader();
    // "Accept" with "application/json".
    static platform::net::HttpHeader acceptHeader() { return {HEADER_ACCEPT, JSON}; }
    // "X-Dorv" with the day code of now.
    platform::net::HttpHeader dayCodeHeader() const { return {HEADER_DAY_CODE, getAuthCode()}; }

    // The answer handling every client shares: 400 or more goes to onError()
    // and is not announced; otherwise the body is read when the endpoint says
    // so, and the answer is announced unless processResponse() refused it.
    virtual void onLoaded(platform::Event& event);
    virtual void onHTTPStatus(platform::net::HttpStatusEvent& event);
    // A failed transfer: onError(), then IDLE and CLEAR.
    virtual void onIOError(platform::Event& event);
    // Reads `data`. Returns false for a body the client cannot read and must
    // not announce; it has then done its own error handling.
    virtual bool processResponse() { return true; }
    // The client's error handling for 400 or more and failed transfers: the
    // endpoint's alert, or nothing.
    virtual void onError();
    // Runs right before "event-loading-complete".
    virtual void beforeAnnounce() {}
    // IDLE and "event-loading-complete".
    void announce();
    void showErrorDialog(const QString& text);

    // Parses `data` as JSON; on success `data` holds the value.
    bool parseData();
    QJsonValue jsonData() const;

    platform::net::HttpRequest urlRequest;
    Endpoint _endpoint{QStringLiteral("GET"), ReadWhen::Never, {}};

private:
    bool _alertsShown = true;
    bool reads(quint32 status) const;

    core::DorvLoaderStatus _status = core::DorvLoaderStatus::IDLE;
    quint64 _loads = 0;
    quint32 _httpResponseCode = 0;
    platform::net::HttpHeaderList _httpResponseHeaders;
    // Its own notices (status, completion, I/O error).
    platform::Scope _scope;
};

}  // namespace data

/*
 * Runs HTTP requests over one QNetworkAccessManager and turns their replies into status,
 * completion or failure notices for the caller's handlers. The port's start() builds an exchange,
 * whose constructor sends the request at once and connects the reply's signals to a shared State.
 * State gathers the body, restarts an idle timer on signs of life and queues the notices on the
 * scheduler, so no handler runs inside a Qt signal. The callbacks hold State weakly, so destroying
 * the exchange silences them.
 */
#include "platform/net/QtHttp.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Settings.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace platform::net {

namespace {

// Refuses every cookie and offers none.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// A reply with an HTTP status is an answer, whatever Qt calls its error; a
// reply that broke off in the network, the proxy or the protocol is not.
bool isAnswer(QNetworkReply* reply) {
    // Without a status there is no answer at all. With one, Qt's error number still decides: a 404
    // comes as ContentNotFoundError (203) and counts as an answer, while RemoteHostClosedError (2)
    // after good headers means the body broke off, so it does not.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return false;
    const int error = reply->error();
    if (error > 0 && error < 200) return false;
    return error != QNetworkReply::ProtocolFailure && error != QNetworkReply::ProtocolUnknownError;
}

HttpHeaderList headersOf(QNetworkReply* reply) {
    HttpHeaderList out;
    // Latin-1 maps every byte to one character, so no header value can fail to decode.
    for (const auto& pair : reply->rawHeaderPairs())
        out.append({QString::fromLatin1(pair.first), QString::fromLatin1(pair.second)});
    return out;
}

class QtHttpExchange : public HttpExchange {
public:
    QtHttpExchange(QNetworkAccessManager& manager, const HttpRequest& request,
                   HttpHandlers handlers)
        : _state(std::make_shared<State>()) {
        _state->handlers = std::move(handlers);
        _state->idleTimeout = request.idleTimeout;

        QNetworkRequest r(QUrl(request.url, QUrl::TolerantMode));
        // Order matters: the content type and user agent set below replace headers of the same
        // name from this list.
        for (const auto& h : uniqueHeaders(request.headers))
            r.setRawHeader(h.first.toUtf8(), h.second.toUtf8());
        if (!request.contentType.isEmpty())
            r.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
        if (!request.userAgent.isEmpty())
            r.setHeader(QNetworkRequest::UserAgentHeader, request.userAgent);
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
        r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        if (request.noCache) {
            r.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                           QNetworkRequest::AlwaysNetwork);
            r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
            // A Cache-Control header given by the caller wins over this default.
            if (!hasHeader(request.headers, u"Cache-Control"_s))
                r.setRawHeader("Cache-Control", "no-cache");
        }

        // A GET or HEAD without a body goes out without a body.
        const QByteArray method = request.method.toLatin1();
        // sendCustomRequest() takes the remaining cases, such as a DELETE without a body or a GET
        // with one.
        QNetworkReply* reply = nullptr;
        if (request.body.isEmpty() && method == "GET")
            reply = manager.get(r);
        else if (request.body.isEmpty() && method == "HEAD")
            reply = manager.head(r);
        else
            reply = manager.sendCustomRequest(r, method, request.body);
        // Stored before any signal is connected, because the callbacks reach the reply through
        // State.
        _state->reply = reply;
        // A strong pointer captured in these lambdas would keep State alive as long as the reply's
        // connections exist.
        std::weak_ptr<State> weak = _state;
        auto touch = [weak] {
            if (auto s = weak.lock()) s->armIdle(weak);
        };
        // The signal can come more than once; sendStatus() lets only the first valid status
        // through.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [weak] {
            if (auto s = weak.lock()) {
                s->armIdle(weak);
                s->sendStatus(weak);
            }
        });
        // Qt's failure text names the first certificate problem at most.
        QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                         [weak](const QList<QSslError>& errors) {
                             if (auto s = weak.lock())
                                 for (const auto& e : errors) s->tlsErrors << e.errorString();
                         });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [weak] {
            if (auto s = weak.lock()) {
                s->armIdle(weak);
                s->body += s->reply->readAll();
            }
        });
        // Progress restarts the timer, so the time-out measures silence and not total duration:
        // with 30 s allowed, a slow transfer that moves every 10 s never expires.
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, touch);
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, touch);
        QObject::connect(reply, &QNetworkReply::finished, reply, [weak] {
            if (auto s = weak.lock()) s->finish(weak);
        });
        // Armed right away, so a server that never answers at all also runs into the time-out.
        _state->armIdle(weak);
    }

    ~QtHttpExchange() override { close(); }

    void close() override { _state->stop(); }
    bool running() const override { return _state->running; }

private:
    // Owned by the exchange alone; a callback locks it for its own duration, so State survives a
    // handler that destroys the exchange.
    struct State {
        HttpHandlers handlers;
        // Becomes null by itself if the reply is destroyed elsewhere, for example together with
        // the manager, hence the null tests below.
        QPointer<QNetworkReply> reply;
        QByteArray body;
        QStringList tlsErrors;
        Millis idleTimeout{0};
        bool running = true;
        bool statusSent = false;
        TaskId idleTask = 0;
        // Ids of the queued notices, kept so that stop() can cancel them.
        std::vector<TaskId> pending;

        Scheduler& scheduler() { return Context::current().scheduler(); }

        // Hands a notice to the event thread's queue, in order with other work.
        void post(const std::weak_ptr<State>& weak, std::function<void(State&)> fn) {
            pending.push_back(scheduler().defer([weak, fn = std::move(fn)] {
                if (auto s = weak.lock()) fn(*s);
            }));
        }
        void armIdle(const std::weak_ptr<State>& weak) {
            // A time-out of zero or less means no idle limit, and a finished transfer must not get
            // a new timer.
            if (!running || idleTimeout <= Millis(0)) return;
            if (idleTask) scheduler().cancel(idleTask);
            idleTask = scheduler().callLater(idleTimeout, [weak] {
                auto s = weak.lock();
                if (!s || !s->running) return;
                // This task is the one now running, so its id is forgotten before release() could
                // cancel it.
                s->idleTask = 0;
                s->release();
                // Posting after release() works because release() leaves the queue alone; a status
                // queued earlier still arrives before this failure.
                s->post(weak, [](State& st) {
                    auto fn = st.handlers.onFailure;
                    if (fn) fn(u"idle time-out"_s);
                });
            });
        }
        void sendStatus(const std::weak_ptr<State>& weak) {
            if (statusSent || !reply) return;
            QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (!code.isValid()) return;
            statusSent = true;
            int status = code.toInt();
            // Status and headers are copied out now, since the reply may be gone when the notice
            // runs.
            HttpHeaderList headers = headersOf(reply);
            post(weak, [status, headers](State& st) {
                auto fn = st.handlers.onStatus;
                if (fn) fn(status, headers);
            });
        }
        void finish(const std::weak_ptr<State>& weak) {
            if (!running || !reply) return;
            if (isAnswer(reply)) {
                // Queues the status first if it has not been sent yet, so onStatus comes before
                // onComplete.
                sendStatus(weak);
                // The tail of the body and, in the other branch, the error text must be read
                // before release() lets go of the reply.
                body += reply->readAll();
                QByteArray all = std::move(body);
                release();
                post(weak, [all](State& st) {
                    auto fn = st.handlers.onComplete;
                    if (fn) fn(all);
                });
            } else {
                QString error = reply->errorString();
                QStringList unnamed;
                // Adds only the TLS problems Qt's text leaves out: if the text contains problem A,
                // and A and B were recorded, " (B)" is appended.
                for (const QString& tls : tlsErrors)
                    if (!error.contains(tls)) unnamed << tls;
                if (!unnamed.isEmpty()) error += u" ("_s + unnamed.join(u"; "_s) + QLatin1Char(')');
                release();
                post(weak, [error](State& st) {
                    auto fn = st.handlers.onFailure;
                    if (fn) fn(error);
                });
            }
        }
        // Ends the transfer; notices already queued still arrive.
        void release() {
            // Cleared first, so that finish() and armIdle() do nothing from here on.
            running = false;
            if (idleTask) scheduler().cancel(idleTask);
            idleTask = 0;
            if (reply) {
                QNetworkReply* r = reply;
                reply = nullptr;
                // abort() emits finished() synchronously; disconnecting beforehand keeps that
                // signal from reaching finish().
                QObject::disconnect(r, nullptr, nullptr, nullptr);
                if (r->isRunning()) r->abort();
                // Deferred deletion, because release() may be running inside one of this reply's
                // own signals.
                r->deleteLater();
            }
        }
        // close(): ends the transfer and drops every queued notice.
        void stop() {
            // The scheduler is reached through the current Context, so nothing can be cancelled
            // once there is none.
            if (!Context::hasCurrent()) return;
            release();
            for (TaskId id : pending) scheduler().cancel(id);
            pending.clear();
        }
    };
    std::shared_ptr<State> _state;
};

}  // namespace

bool installCaBundle(const QString& path) {
    static QSet<QString> installed;
    if (path.isEmpty() || installed.contains(path)) return true;
    const QList<QSslCertificate> extra = QSslCertificate::fromPath(path, QSsl::Pem);
    if (extra.isEmpty()) {
        debugLine(u"*** no certificate in CA bundle "_s + path);
        return false;
    }
    // Recorded only after certificates were found, so a path that failed is read again on the next
    // call.
    installed.insert(path);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Setting CAs explicitly ends Qt's on-demand loading of the system's, so
    // the system's are named here too.
    QList<QSslCertificate> cas = config.caCertificates();
    if (cas.isEmpty()) cas = QSslConfiguration::systemCaCertificates();
    cas += extra;
    config.setCaCertificates(cas);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Configurations copied from the default before this point do not gain the new CAs.
    QSslConfiguration::setDefaultConfiguration(config);
    return true;
}

QtHttpPort::QtHttpPort() : _manager(std::make_unique<QNetworkAccessManager>()) {
    // The result is not checked: with an unreadable bundle the port still starts, on the CAs
    // already in place.
    installCaBundle(Settings::caBundle());
    // The manager takes ownership of the jar.
    _manager->setCookieJar(new NoCookieJar(_manager.get()));
    _manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// Defined here because the header only forward-declares QNetworkAccessManager, and unique_ptr
// needs the complete type to delete it.
QtHttpPort::~QtHttpPort() = default;

std::unique_ptr<HttpExchange> QtHttpPort::start(const HttpRequest& request, HttpHandlers handlers) {
    return std::make_unique<QtHttpExchange>(*_manager, request, std::move(handlers));
}

}  // namespace platform::net

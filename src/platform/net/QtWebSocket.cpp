/*
 * Implements the WebSocket client over QWebSocket as a small state machine from Idle through
 * Connecting, Open and Closing to Closed. connect() wires the Qt signals and starts a timer; each
 * signal or time-out then checks the state, moves it on and posts an event. Events are deferred
 * through the scheduler, so listeners run later and may find a newer state. The state checks also
 * make late or doubled signals harmless, for example a disconnect that follows an error already
 * reported as a failed connection.
 */
#include "platform/net/QtWebSocket.h"

#include "platform/net/QtHttp.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Settings.h"

#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QWebSocket>

using namespace Qt::StringLiterals;

namespace platform::net {

namespace {

// How long a close waits for the server's closing reply.
constexpr Millis kCloseReply{5000};

// Must be owned by a shared_ptr, since the callbacks take weak_from_this(). That pointer is still
// empty in the constructor, so the signals are connected in connect().
class QtWebSocket : public WebSocket, public std::enable_shared_from_this<QtWebSocket> {
public:
    QtWebSocket(const QUrl& address, const QString& origin, Millis timeout)
        : _address(address),
          _origin(origin),
          _timeout(timeout),
          _scheduler(Context::current().scheduler()),
          _socket(std::make_unique<QWebSocket>(origin)) {
        // The default is copied here, so a CA bundle has to be installed before the socket is
        // made; create() keeps that order.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        _socket->setSslConfiguration(ssl);
        // The largest frame and message the hub may send.
        _socket->setMaxAllowedIncomingFrameSize(16 * 1024 * 1024);
        // 64 MiB against 16 MiB per frame: a message of the full size needs at least four frames.
        _socket->setMaxAllowedIncomingMessageSize(64 * 1024 * 1024);
    }

    ~QtWebSocket() override {
        if (_timer) _scheduler.cancel(_timer);
        QObject::disconnect(_socket.get(), nullptr, nullptr, nullptr);
        _socket->abort();
    }

    void connect() override {
        // A socket serves one connection; calling this again, or after close(), does nothing.
        if (_state != State::Idle) return;
        _state = State::Connecting;
        std::weak_ptr<QtWebSocket> weak = weak_from_this();
        auto* s = _socket.get();
        QObject::connect(s, &QWebSocket::connected, [weak] {
            if (auto self = weak.lock()) self->opened();
        });
        QObject::connect(s, &QWebSocket::disconnected, [weak] {
            if (auto self = weak.lock()) self->disconnected();
        });
        // QOverload picks the signal, because error is also the name of a getter.
        QObject::connect(s, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error),
                         [weak](QAbstractSocket::SocketError) {
                             if (auto self = weak.lock()) self->failed();
                         });
        QObject::connect(s, &QWebSocket::sslErrors, [weak](const QList<QSslError>& errors) {
            // Not ignored: the handshake fails and `error` follows.
            if (auto self = weak.lock()) {
                for (const auto& e : errors) self->_sslErrors << e.errorString();
            }
        });
        QObject::connect(s, &QWebSocket::textMessageReceived, [weak](const QString& text) {
            if (auto self = weak.lock()) self->post(WebSocketEvent(MESSAGE, text));
        });
        QObject::connect(s, &QWebSocket::binaryMessageReceived, [weak](const QByteArray& bytes) {
            if (auto self = weak.lock()) self->post(WebSocketEvent(MESSAGE, {}, bytes, true));
        });
        // Runs until opened() or failWith() cancels it.
        _timer = _scheduler.callLater(_timeout, [weak] {
            if (auto self = weak.lock()) self->timedOut();
        });
        // Opened last, when the signals and the timer are in place.
        _socket->open(QNetworkRequest(_address));
    }

    void sendText(const QString& text) override {
        if (_state != State::Open) return;
        _socket->sendTextMessage(text);
    }

    void close(bool waitForReply) override {
        if (_state == State::Closed || _state == State::Idle) {
            // Closing an idle socket marks it Closed too, so a later connect() is refused.
            _state = State::Closed;
            return;
        }
        if (waitForReply && _state == State::Open) {
            // Set before the close frame goes out, so sendText() drops further messages from now
            // on.
            _state = State::Closing;
            _socket->close();
            // A server that never answers the close must not hold the socket.
            std::weak_ptr<QtWebSocket> weak = weak_from_this();
            _timer = _scheduler.callLater(kCloseReply, [weak] {
                if (auto self = weak.lock()) self->closeReplyMissing();
            });
            return;
        }
        // Reached without waitForReply, while still connecting, or on a second close() during
        // Closing; in all three the connection is dropped at once.
        _state = State::Closed;
        stopTimer();
        // abort() can emit disconnected; cutting the signals first keeps it from being announced
        // as CLOSED.
        QObject::disconnect(_socket.get(), nullptr, nullptr, nullptr);
        _socket->abort();
    }

    State state() const override { return _state; }
    QUrl address() const override { return _address; }
    QString origin() const override { return _origin; }
    Millis timeout() const override { return _timeout; }

private:
    void stopTimer() {
        if (_timer) _scheduler.cancel(_timer);
        _timer = 0;
    }
    void opened() {
        if (_state != State::Connecting) return;
        stopTimer();
        _state = State::Open;
        post(WebSocketEvent(OPENED));
    }
    void disconnected() {
        // If failed() has already run, the state is Closed and neither branch applies, so a failed
        // connection is announced once.
        if (_state == State::Connecting) {
            failWith(_socket->errorString());
        } else if (_state == State::Open || _state == State::Closing) {
            stopTimer();
            _state = State::Closed;
            // Without a closing handshake the close follows an error.
            if (!_lastError.isEmpty())
                post(WebSocketEvent(DEBUG, u"WebSocket closed abnormally: "_s + _lastError));
            post(WebSocketEvent(CLOSED, _socket->closeReason()));
        }
    }
    void failed() {
        QString text = _socket->errorString();
        // With errors A and B recorded, the text becomes "text (A; B)".
        if (!_sslErrors.isEmpty()) text += u" ("_s + _sslErrors.join("; ") + ")";
        if (_state == State::Connecting) {
            failWith(text);
        } else if (_state == State::Open || _state == State::Closing) {
            // The state stays as it is; disconnected() makes the move to Closed and reports this
            // text in its DEBUG event.
            _lastError = text;
            post(WebSocketEvent(IO_ERROR, text));
        }
    }
    void closeReplyMissing() {
        // The timer has fired, so its id is spent and must not be cancelled later.
        _timer = 0;
        if (_state != State::Closing) return;
        _state = State::Closed;
        QObject::disconnect(_socket.get(), nullptr, nullptr, nullptr);
        _socket->abort();
        post(WebSocketEvent(CLOSED, u"no reply to the close"_s));
    }
    void timedOut() {
        _timer = 0;
        if (_state != State::Connecting) return;
        // For a time-out of 10000 the text reads "Connection timed out after 10000 ms".
        failWith(u"Connection timed out after %1 ms"_s.arg(qint64(_timeout.count())));
        QObject::disconnect(_socket.get(), nullptr, nullptr, nullptr);
        _socket->abort();
    }
    void failWith(const QString& text) {
        stopTimer();
        // Set before posting, so listeners of CONNECTION_FAILED already see a closed socket.
        _state = State::Closed;
        post(WebSocketEvent(CONNECTION_FAILED, text));
    }
    // Notices go through the scheduler so they take their turn with timers
    // and other completions.
    void post(WebSocketEvent event) {
        // Weak, so a queued event does not keep a discarded socket alive.
        std::weak_ptr<QtWebSocket> weak = weak_from_this();
        _scheduler.defer([weak, event]() mutable {
            if (auto self = weak.lock()) self->dispatchEvent(event);
        });
    }

    QUrl _address;
    QString _origin;
    Millis _timeout;
    // Must outlive the socket, whose destructor may cancel a timer through it.
    Scheduler& _scheduler;
    std::unique_ptr<QWebSocket> _socket;
    State _state = State::Idle;
    // Shared by the connection time-out and the wait for the close reply, which never overlap; 0
    // means none.
    TaskId _timer = 0;
    QStringList _sslErrors;
    QString _lastError;
};

}  // namespace

WebSocketPtr QtWebSocketPort::create(const QUrl& address, const QString& origin, Millis timeout) {
    installCaBundle(Settings::caBundle());
    return std::make_shared<QtWebSocket>(address, origin, timeout);
}

}  // namespace platform::net

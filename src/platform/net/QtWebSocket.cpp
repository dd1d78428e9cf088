#include "platform/net/QtWebSocket.h"

#include "platform/net/QtHttp.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Settings.h"

#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QWebSocket>

namespace platform::net {

namespace {

// How long a close waits for the server's closing reply.
constexpr int kCloseReplyMs = 5000;

class QtWebSocket : public WebSocket, public std::enable_shared_from_this<QtWebSocket> {
public:
    QtWebSocket(const QUrl& address, const QString& origin, int timeoutMs)
        : address_(address),
          origin_(origin),
          timeoutMs_(timeoutMs),
          scheduler_(Context::current().scheduler()),
          socket_(std::make_unique<QWebSocket>(origin)) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        socket_->setSslConfiguration(ssl);
        // The largest frame and message the hub may send.
        socket_->setMaxAllowedIncomingFrameSize(16 * 1024 * 1024);
        socket_->setMaxAllowedIncomingMessageSize(64 * 1024 * 1024);
    }

    ~QtWebSocket() override {
        if (timer_) scheduler_.cancel(timer_);
        QObject::disconnect(socket_.get(), nullptr, nullptr, nullptr);
        socket_->abort();
    }

    void connect() override {
        if (state_ != State::Idle) return;
        state_ = State::Connecting;
        std::weak_ptr<QtWebSocket> weak = weak_from_this();
        auto* s = socket_.get();
        QObject::connect(s, &QWebSocket::connected, [weak] {
            if (auto self = weak.lock()) self->opened();
        });
        QObject::connect(s, &QWebSocket::disconnected, [weak] {
            if (auto self = weak.lock()) self->disconnected();
        });
        QObject::connect(s, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error),
                         [weak](QAbstractSocket::SocketError) {
                             if (auto self = weak.lock()) self->failed();
                         });
        QObject::connect(s, &QWebSocket::sslErrors, [weak](const QList<QSslError>& errors) {
            // Not ignored: the handshake fails and `error` follows.
            if (auto self = weak.lock()) {
                for (const auto& e : errors) self->sslErrors_ << e.errorString();
            }
        });
        QObject::connect(s, &QWebSocket::textMessageReceived, [weak](const QString& text) {
            if (auto self = weak.lock()) self->post(WebSocketEvent(MESSAGE, text));
        });
        QObject::connect(s, &QWebSocket::binaryMessageReceived, [weak](const QByteArray& bytes) {
            if (auto self = weak.lock()) self->post(WebSocketEvent(MESSAGE, {}, bytes, true));
        });
        timer_ = scheduler_.callLater(timeoutMs_, [weak] {
            if (auto self = weak.lock()) self->timedOut();
        });
        socket_->open(QNetworkRequest(address_));
    }

    void sendText(const QString& text) override {
        if (state_ != State::Open) return;
        socket_->sendTextMessage(text);
    }

    void close(bool waitForReply) override {
        if (state_ == State::Closed || state_ == State::Idle) {
            state_ = State::Closed;
            return;
        }
        if (waitForReply && state_ == State::Open) {
            state_ = State::Closing;
            socket_->close();
            // A server that never answers the close must not hold the socket.
            std::weak_ptr<QtWebSocket> weak = weak_from_this();
            timer_ = scheduler_.callLater(kCloseReplyMs, [weak] {
                if (auto self = weak.lock()) self->closeReplyMissing();
            });
            return;
        }
        state_ = State::Closed;
        stopTimer();
        QObject::disconnect(socket_.get(), nullptr, nullptr, nullptr);
        socket_->abort();
    }

    State state() const override { return state_; }
    QUrl address() const override { return address_; }
    QString origin() const override { return origin_; }
    int timeoutMs() const override { return timeoutMs_; }

private:
    void stopTimer() {
        if (timer_) scheduler_.cancel(timer_);
        timer_ = 0;
    }
    void opened() {
        if (state_ != State::Connecting) return;
        stopTimer();
        state_ = State::Open;
        post(WebSocketEvent(OPENED));
    }
    void disconnected() {
        if (state_ == State::Connecting) {
            failWith(socket_->errorString());
        } else if (state_ == State::Open || state_ == State::Closing) {
            stopTimer();
            state_ = State::Closed;
            // Without a closing handshake the close follows an error.
            if (!lastError_.isEmpty())
                post(WebSocketEvent(DEBUG,
                                    QStringLiteral("WebSocket closed abnormally: ") + lastError_));
            post(WebSocketEvent(CLOSED, socket_->closeReason()));
        }
    }
    void failed() {
        QString text = socket_->errorString();
        if (!sslErrors_.isEmpty()) text += QStringLiteral(" (") + sslErrors_.join("; ") + ")";
        if (state_ == State::Connecting) {
            failWith(text);
        } else if (state_ == State::Open || state_ == State::Closing) {
            lastError_ = text;
            post(WebSocketEvent(IO_ERROR, text));
        }
    }
    void closeReplyMissing() {
        timer_ = 0;
        if (state_ != State::Closing) return;
        state_ = State::Closed;
        QObject::disconnect(socket_.get(), nullptr, nullptr, nullptr);
        socket_->abort();
        post(WebSocketEvent(CLOSED, QStringLiteral("no reply to the close")));
    }
    void timedOut() {
        timer_ = 0;
        if (state_ != State::Connecting) return;
        failWith(QStringLiteral("Connection timed out after %1 ms").arg(timeoutMs_));
        QObject::disconnect(socket_.get(), nullptr, nullptr, nullptr);
        socket_->abort();
    }
    void failWith(const QString& text) {
        stopTimer();
        state_ = State::Closed;
        post(WebSocketEvent(CONNECTION_FAILED, text));
    }
    // Notices go through the scheduler so they take their turn with timers
    // and other completions.
    void post(WebSocketEvent event) {
        std::weak_ptr<QtWebSocket> weak = weak_from_this();
        scheduler_.defer([weak, event]() mutable {
            if (auto self = weak.lock()) self->dispatchEvent(event);
        });
    }

    QUrl address_;
    QString origin_;
    int timeoutMs_;
    Scheduler& scheduler_;
    std::unique_ptr<QWebSocket> socket_;
    State state_ = State::Idle;
    TaskId timer_ = 0;
    QStringList sslErrors_;
    QString lastError_;
};

}  // namespace

WebSocketPtr QtWebSocketPort::create(const QUrl& address, const QString& origin, int timeoutMs) {
    installCaBundle(Settings::caBundle());
    return std::make_shared<QtWebSocket>(address, origin, timeoutMs);
}

}  // namespace platform::net

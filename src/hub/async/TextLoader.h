#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

// One request header, name and value, in the order they are sent.
using RequestHeader = QPair<QByteArray, QByteArray>;
using RequestHeaders = QList<RequestHeader>;

struct TextRequest {
    QByteArray method = "GET";
    QString url;
    RequestHeaders headers;
    QByteArray userAgent;
    QByteArray body;
    // Longest wait without data, 0 for none.
    double idleTimeoutMs = 0;
};

// One HTTP transfer as the loader needs it. The loader reaches the network
// only through this, so tests give a fake.
class TextTransfer {
public:
    virtual ~TextTransfer();
    // Exactly one of the two callbacks follows, unless the transfer is closed.
    virtual void start(const TextRequest& request,
                       std::function<void(int status, const QByteArray& body)> done,
                       std::function<void(const QString& error)> failed) = 0;
    // Aborts without any notice.
    virtual void close() = 0;
};

// The port that opens transfers; set on the Context.
class TextTransferPort {
public:
    virtual ~TextTransferPort();
    virtual std::unique_ptr<TextTransfer> open() = 0;
};

// A notice of the loader: the type and, for errors, a text.
class LoaderEvent : public platform::Event {
public:
    LoaderEvent(QString type, QString text = {}) : Event(std::move(type)), text(std::move(text)) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<LoaderEvent>(*this);
    }
    QString text;
};

// Loads an address as text and announces "complete", or "ioError" for a
// failed transfer or an error status (400 or more). "securityError" is part
// of its notices but this platform raises it for no request.
class TextLoader : public platform::EventDispatcher,
                   public std::enable_shared_from_this<TextLoader> {
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString IO_ERROR = QStringLiteral("ioError");
    static inline const QString SECURITY_ERROR = QStringLiteral("securityError");

    TextLoader();
    static std::shared_ptr<TextLoader> create() { return std::make_shared<TextLoader>(); }
    ~TextLoader() override;

    void load(const TextRequest& request);
    void close();

    const QString& data() const { return data_; }
    int status() const { return status_; }

private:
    std::unique_ptr<TextTransfer> transfer_;
    QString data_;
    int status_ = 0;
};

using TextLoaderPtr = std::shared_ptr<TextLoader>;

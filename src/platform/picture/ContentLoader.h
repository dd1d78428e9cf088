#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/Scheduler.h"

#include <QByteArray>
#include <QMetaType>

#include <memory>

namespace platform {
class Bitmap;
}

namespace platform::device {

// Loads displayable content, a picture, from an address or from bytes and
// decodes it into a Bitmap. Dispatches COMPLETE once content() holds it,
// IO_ERROR (an HttpErrorEvent) when the transfer fails, the answer is an error
// or the bytes are no picture, and SECURITY_ERROR for an address that is not
// http or https. Notices never come inside load(), nor after close().
class ContentLoader : public EventDispatcher {
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString IO_ERROR = QStringLiteral("ioError");
    static inline const QString SECURITY_ERROR = QStringLiteral("securityError");

    ContentLoader();

    void load(const QString& address);
    void loadBytes(const QByteArray& bytes);
    void close();

    // The decoded picture of the last load, or none.
    const std::shared_ptr<Bitmap>& content() const { return _content; }

private:
    void decode(const QByteArray& bytes, const QString& source);
    void fail(const QString& type, const QString& text);
    void later(std::function<void()> fn);

    net::HttpLoader _http;
    int _status = 0;
    std::shared_ptr<Bitmap> _content;
    // The deferred notice of a refused address or of given bytes; close() drops it.
    Scope _later;
    Scope _scope;
};

}  // namespace platform::device

Q_DECLARE_METATYPE(std::shared_ptr<platform::device::ContentLoader>)

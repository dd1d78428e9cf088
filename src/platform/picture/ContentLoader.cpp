/*
 * Fetches a picture over HTTP or takes given bytes, decodes it into a Bitmap and announces the
 * outcome. Both ways meet in decode(), and failures go through fail(). Results that need no
 * transfer are deferred under a scope that close() clears.
 */
#include "platform/picture/ContentLoader.h"

#include "platform/display/Bitmap.h"
#include "platform/runtime/Context.h"

#include <QImage>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace platform::device {

ContentLoader::ContentLoader() {
    _http.on<net::HttpStatusEvent>(_scope, net::HttpLoader::HTTP_RESPONSE_STATUS,
                                   [this](net::HttpStatusEvent& e) { _status = e.status; });
    _http.addEventListener(_scope, net::HttpLoader::COMPLETE, [this](Event&) {
        // The loader completes for error statuses too, so a 404 ends here as "HTTP status 404" and
        // its body is not decoded.
        if (_status >= 400)
            fail(IO_ERROR, u"HTTP status %1"_s.arg(_status));
        else
            decode(_http.bytes, u"the answer"_s);
    });
    _http.on<net::HttpErrorEvent>(_scope, net::HttpLoader::IO_ERROR,
                                  [this](net::HttpErrorEvent& e) { fail(IO_ERROR, e.text); });
}

void ContentLoader::load(const QString& address) {
    // Drops the previous transfer and any deferred notice, so two loads never report side by side.
    close();
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme != u"http" && scheme != u"https") {
        later([this, address] { fail(SECURITY_ERROR, u"not a web address: "_s + address); });
        return;
    }
    // Reset so that an earlier answer's status cannot decide this one.
    _status = 0;
    net::HttpRequest request;
    request.url = address;
    _http.load(request);
}

void ContentLoader::loadBytes(const QByteArray& bytes) {
    close();
    later([this, bytes] { decode(bytes, u"the bytes"_s); });
}

void ContentLoader::close() {
    _http.close();
    _later.clear();
}

void ContentLoader::later(std::function<void()> fn) {
    Context::current().scheduler().defer(_later, std::move(fn));
}

void ContentLoader::decode(const QByteArray& bytes, const QString& source) {
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        fail(IO_ERROR, source + u" hold no picture"_s);
        return;
    }
    // Stored before COMPLETE, so listeners can read content() at once.
    _content = std::make_shared<Bitmap>(std::move(image), true);
    dispatchEvent(COMPLETE);
}

void ContentLoader::fail(const QString& type, const QString& text) {
    net::HttpErrorEvent error(type, text);
    dispatchEvent(error);
}

}  // namespace platform::device

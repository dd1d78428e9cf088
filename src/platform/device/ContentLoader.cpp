/*
 * Turns a web address or raw bytes into a Bitmap. Both ways end in decode(), which sets content_
 * and dispatches COMPLETE, or in fail(), which dispatches an error event. One load runs at a time,
 * because load() and loadBytes() first close whatever was pending.
 */
#include "platform/device/ContentLoader.h"

#include "platform/display/Bitmap.h"
#include "platform/runtime/Context.h"

#include <QImage>
#include <QUrl>

namespace platform::device {

ContentLoader::ContentLoader() {
    http_.on<net::HttpStatusEvent>(_scope, net::HttpLoader::HTTP_RESPONSE_STATUS,
                                   [this](net::HttpStatusEvent& e) { status_ = e.status; });
    http_.addEventListener(_scope, net::HttpLoader::COMPLETE, [this](Event&) {
        // An answer with an error status also completes, so the status noted earlier decides: 404
        // fails, 200 is decoded.
        if (status_ >= 400)
            fail(IO_ERROR, QStringLiteral("HTTP status %1").arg(status_));
        else
            decode(http_.bytes, QStringLiteral("the answer"));
    });
    http_.on<net::HttpErrorEvent>(_scope, net::HttpLoader::IO_ERROR,
                                  [this](net::HttpErrorEvent& e) { fail(IO_ERROR, e.text); });
}

void ContentLoader::load(const QString& address) {
    close();
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme != u"http" && scheme != u"https") {
        // Deferred, so the error comes after load() has returned, as it would from the network,
        // and close() can still cancel it.
        later([this, address] {
            fail(SECURITY_ERROR, QStringLiteral("not a web address: ") + address);
        });
        return;
    }
    // Keeps the status of the previous load from deciding this one.
    status_ = 0;
    net::HttpRequest request;
    request.url = address;
    http_.load(request);
}

void ContentLoader::loadBytes(const QByteArray& bytes) {
    close();
    later([this, bytes] { decode(bytes, QStringLiteral("the bytes")); });
}

// Drops both kinds of pending work, the request and the deferred call; no event is dispatched for
// it.
void ContentLoader::close() {
    http_.close();
    _later.clear();
}

void ContentLoader::later(std::function<void()> fn) {
    Context::current().scheduler().defer(_later, std::move(fn));
}

void ContentLoader::decode(const QByteArray& bytes, const QString& source) {
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        fail(IO_ERROR, source + QStringLiteral(" hold no picture"));
        return;
    }
    // Set before the event, so listeners to COMPLETE find the new picture. A failed load leaves
    // the earlier content in place.
    content_ = std::make_shared<Bitmap>(std::move(image), true);
    dispatchEvent(COMPLETE);
}

void ContentLoader::fail(const QString& type, const QString& text) {
    net::HttpErrorEvent error(type, text);
    dispatchEvent(error);
}

}  // namespace platform::device

#include "platform/device/ContentLoader.h"

#include "platform/display/Bitmap.h"
#include "platform/runtime/Context.h"

#include <QImage>
#include <QUrl>

namespace platform::device {

ContentLoader::ContentLoader() {
    listeners_ +=
        http_.on<net::HttpStatusEvent>(net::HttpLoader::HTTP_RESPONSE_STATUS,
                                       [this](net::HttpStatusEvent& e) { status_ = e.status; });
    listeners_ += http_.addEventListener(net::HttpLoader::COMPLETE, [this](Event&) {
        if (status_ >= 400)
            fail(IO_ERROR, QStringLiteral("HTTP status %1").arg(status_));
        else
            decode(http_.bytes, QStringLiteral("the answer"));
    });
    listeners_ += http_.on<net::HttpErrorEvent>(
        net::HttpLoader::IO_ERROR, [this](net::HttpErrorEvent& e) { fail(IO_ERROR, e.text); });
}

ContentLoader::~ContentLoader() {
    close();
}

void ContentLoader::load(const QString& address) {
    close();
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme != u"http" && scheme != u"https") {
        later([this, address] {
            fail(SECURITY_ERROR, QStringLiteral("not a web address: ") + address);
        });
        return;
    }
    status_ = 0;
    net::HttpRequest request;
    request.url = address;
    http_.load(request);
}

void ContentLoader::loadBytes(const QByteArray& bytes) {
    close();
    later([this, bytes] { decode(bytes, QStringLiteral("the bytes")); });
}

void ContentLoader::close() {
    http_.close();
    if (pending_ && Context::hasCurrent()) Context::current().scheduler().cancel(pending_);
    pending_ = 0;
}

void ContentLoader::later(std::function<void()> fn) {
    pending_ = Context::current().scheduler().defer([this, fn = std::move(fn)] {
        pending_ = 0;
        fn();
    });
}

void ContentLoader::decode(const QByteArray& bytes, const QString& source) {
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        fail(IO_ERROR, source + QStringLiteral(" hold no picture"));
        return;
    }
    content_ = std::make_shared<Bitmap>(std::move(image), true);
    dispatchEvent(COMPLETE);
}

void ContentLoader::fail(const QString& type, const QString& text) {
    net::HttpErrorEvent error(type, text);
    dispatchEvent(error);
}

}  // namespace platform::device

#include "hub/async/TextLoader.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

TextTransfer::~TextTransfer() = default;
TextTransferPort::~TextTransferPort() = default;

TextLoader::TextLoader() = default;

TextLoader::~TextLoader() {
    close();
}

void TextLoader::load(const TextRequest& request) {
    close();
    transfer_ = platform::Context::current().port<TextTransferPort>().open();
    // Held weakly: whoever waits for the answer holds the loader, and a
    // loader dropped during its notice lives to the end of it.
    std::weak_ptr<TextLoader> weak = weak_from_this();
    QString url = request.url;
    transfer_->start(
        request,
        [this, weak, url](int status, const QByteArray& body) {
            auto self = weak.lock();
            if (!self) return;
            status_ = status;
            if (status >= 400) {
                LoaderEvent e(IO_ERROR, QStringLiteral("HTTP status %1: %2").arg(status).arg(url));
                dispatchEvent(e);
                return;
            }
            data_ = QString::fromUtf8(body);
            LoaderEvent e(COMPLETE);
            dispatchEvent(e);
        },
        [this, weak](const QString& error) {
            auto self = weak.lock();
            if (!self) return;
            LoaderEvent e(IO_ERROR, error);
            dispatchEvent(e);
        });
}

void TextLoader::close() {
    if (!transfer_) return;
    transfer_->close();
    // The close may come from inside the transfer's own callback.
    std::shared_ptr<TextTransfer> transfer(transfer_.release());
    if (!platform::Context::hasCurrent()) return;
    platform::Context::current().scheduler().defer([transfer] {});
}

#include "platform/device/webview/WebViewPort.h"

#include "platform/runtime/Log.h"

using namespace Qt::StringLiterals;

namespace platform::device {

bool WebView::mayOpen(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

void WebView::logRefused(const QUrl& url) {
    const QString scheme = url.scheme().isEmpty() ? u"(none)"_s : url.scheme();
    debugLine(u"*** web view: refused an address of the scheme "_s + scheme);
}

}  // namespace platform::device

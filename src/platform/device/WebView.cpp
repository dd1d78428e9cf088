/*
 * Decides which addresses a web view may go to and logs the refusals.
 */
#include "platform/device/WebView.h"

#include "platform/runtime/Log.h"

namespace platform::device {

bool WebView::mayOpen(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    // The host is tested separately: "https:" alone has an accepted scheme but no host.
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

void WebView::logRefused(const QUrl& url) {
    const QString scheme = url.scheme().isEmpty() ? QStringLiteral("(none)") : url.scheme();
    debugLine(QStringLiteral("*** web view: refused an address of the scheme ") + scheme);
}

}  // namespace platform::device

/*
 * Logs the address first, then passes it to the desktop browser if it parses strictly and its
 * scheme, in any case, is http or https; other addresses end with the log line.
 */
#include "platform/device/launcher/DesktopLauncherPort.h"

#include "platform/runtime/Log.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace platform::device {

void DesktopLauncherPort::open(const QString& address) {
    debugLine(u"*** launcher: open "_s + address);
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https")) return;
    if (!QDesktopServices::openUrl(url))
        debugLine(u"*** launcher: the desktop browser did not open "_s + address);
}

}  // namespace platform::device

/*
 * Logs an address, then passes it to the desktop browser only if it parses as a valid http or
 * https URL.
 */
#include "platform/device/Launcher.h"

#include "platform/runtime/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::device {

void DesktopLauncherPort::open(const QString& address) {
    debugLine(QStringLiteral("*** launcher: open ") + address);
    // StrictMode leaves a malformed address invalid instead of repairing it, so the check below
    // drops it.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https")) return;
    if (!QDesktopServices::openUrl(url))
        debugLine(QStringLiteral("*** launcher: the desktop browser did not open ") + address);
}

}  // namespace platform::device

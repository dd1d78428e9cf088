/*
 * Forwards to QCoreApplication; quit() merely asks the event loop to exit, so code after the call
 * still runs.
 */
#include "platform/device/launcher/QtApplicationPort.h"

#include "platform/runtime/Log.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace platform::device {

QString QtApplicationPort::version() const {
    return QCoreApplication::applicationVersion();
}

void QtApplicationPort::quit() {
    debugLine(u"*** application: quit"_s);
    QCoreApplication::quit();
}

}  // namespace platform::device
